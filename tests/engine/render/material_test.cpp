/*
 * Checks Material's named colours: exact, case-sensitive lookup, which one is drawn, and the
 * limits on names and count. Refused calls leave the material unchanged and write to the log.
 */
#include "engine/render/material.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"

using engine::Color;
using engine::Material;

TEST(Material, NamedColoursAreKeptApart) {
    Material m({0.5f, 0.5f, 0.5f});
    m.SetColor("_Color", {0, 1, 0});
    m.SetColor("_MainColor", {1, 0, 0, 0.5f});
    EXPECT_EQ(m.GetColor("_MainColor"), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(m.GetColor("_Color"), Color(0, 1, 0));
    EXPECT_EQ(m.propertyCount(), 2u);
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_color"));
    // A missing name gives white, not the grey the material was made with.
    EXPECT_EQ(m.GetColor("_Missing"), Color::White());
}

TEST(Material, DrawnColourPrefersMainColourThenColour) {
    Material m;
    EXPECT_EQ(m.color(), Color::White());
    m.SetColor("_Color", {0, 0, 1});
    EXPECT_EQ(m.color(), Color(0, 0, 1));
    m.SetColor("_MainColor", {1, 0, 0});
    EXPECT_EQ(m.color(), Color(1, 0, 0));
}

TEST(Material, RefusesPropertiesThatDoNotFit) {
    // Must exist before the refused calls, whose messages it counts.
    engine::LogCapture log;
    Material m;
    m.SetColor(std::string(Material::kMaxNameLength + 1, 'x'), Color::Black());
    m.SetColor("", Color::Black());
    EXPECT_EQ(m.propertyCount(), 0u);
    // Fills the material to its limit, so the next new name has no room.
    for (std::size_t i = 0; i < Material::kMaxProperties; ++i)
        m.SetColor("_P" + std::to_string(i), Color::Black());
    m.SetColor("_OneTooMany", Color::Black());
    EXPECT_FALSE(m.HasProperty("_OneTooMany"));
    // One entry for each refusal: two bad names and one property too many.
    EXPECT_EQ(log.Entries().size(), 3u);
    // Existing properties stay writable when full.
    m.SetColor("_P0", {0.25f, 0, 0});
    EXPECT_EQ(m.GetColor("_P0"), Color(0.25f, 0, 0));
}
