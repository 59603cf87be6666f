/*
 * Opens a content file, parses it and hands out typed reads that throw ContentError on the first
 * mismatch. The path text is checked first, then where its links lead, and only then is the file
 * read. Nodes carry the field path and a shared record of the members asked for, which
 * RefuseUnknownKeys later compares with the whole tree. Both nodes and record hold addresses
 * inside the parsed JSON, so the ContentFile must outlive its nodes and the tree must stay
 * unchanged.
 */
#include "game/content/content_file.hpp"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/storage/file_io.hpp"
#include "engine/storage/resolved_path.hpp"
#include "game/content/content_json.hpp"

namespace game {
namespace {

// Shipped files are a few KiB; this leaves room for far bigger levels while refusing at once
// anything that could not be content.

// Checked on the text alone, before anything is opened: relative, and never climbing out.
bool StaysInsideFolder(const std::string& relative) {
    // An embedded NUL would end the name early for system calls that take C strings, so the path
    // opened could differ from the one checked.
    if (relative.empty() || relative.find('\0') != std::string::npos)
        return false;
    const std::filesystem::path path(relative);
    // Both tests are needed: on Windows "C:file" has a root name but no root directory, and
    // "/file" the reverse.
    if (path.has_root_name() || path.has_root_directory())
        return false;
    // Compared part by part, so "levels/../x" is refused while a file named "a..b" passes.
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

}  // namespace

void ContentNode::Fail(const std::string& problem) const {
    throw ContentError(file_, path_, problem);
}

// The object's address is part of the record, so a name asked of one object does not become known
// in another.
void ContentNode::Asked(const std::string& key) const {
    if (reads_)
        reads_->emplace(value_, key);
}

// A missing member is reported under the child's path, a value that is no object under this node's
// own.
ContentNode ContentNode::operator[](const std::string& key) const {
    std::string child = path_.empty() ? key : path_ + "." + key;
    if (!value_->is_object())
        Fail("expected an object");
    Asked(key);
    auto it = value_->find(key);
    if (it == value_->end())
        throw ContentError(file_, child, "missing");
    return ContentNode(file_, child, *it, reads_);
}

// Stands for every member of an accepted value.
const std::string kAnyKey = "*";

// Marks the member's value with the wildcard, at which RefuseUnasked stops descending. An absent
// member is no error.
void ContentNode::Accept(const std::string& key) const {
    Asked(key);
    if (reads_ && value_->is_object())
        if (auto it = value_->find(key); it != value_->end())
            reads_->emplace(&*it, kAnyKey);
}

// Gives false, not an error, when the value is no object. Asking makes the key itself known, but
// members inside it must still be asked for.
bool ContentNode::Has(const std::string& key) const {
    Asked(key);
    return value_->is_object() && value_->contains(key);
}

// Records nothing: a name listed here still has to be asked for to pass the unknown-key check.
std::vector<std::string> ContentNode::Keys() const {
    if (!value_->is_object())
        Fail("expected an object");
    std::vector<std::string> keys;
    for (auto it = value_->begin(); it != value_->end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// The index is not recorded, since the unknown-key check looks only at the members of objects.
ContentNode ContentNode::operator[](std::size_t index) const {
    std::string child = path_ + "[" + std::to_string(index) + "]";
    if (!value_->is_array() || index >= value_->size())
        throw ContentError(file_, child, "missing");
    return ContentNode(file_, child, (*value_)[index], reads_);
}

int ContentNode::Int() const {
    return Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// A number written as 2.0 is refused as well, because the parser holds it as floating point.
int ContentNode::Int(int min, int max) const {
    if (!value_->is_number_integer())
        Fail("expected a whole number");
    // Above the largest signed value the number is only held unsigned.
    const bool huge = value_->is_number_unsigned() &&
                      value_->get<unsigned long long>() >
                          static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // The 0 only stands in for a number too large to convert and may lie within the limits, so
    // `huge` is tested on its own below.
    const auto v = huge ? 0 : value_->get<long long>();
    if (huge || v < min || v > max)
        Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
             ", got " + value_->dump());
    return static_cast<int>(v);
}

float ContentNode::Float() const {
    if (!value_->is_number())
        Fail("expected a number");
    // Kept as a double until the size is checked; the negated comparison turns away NaN too.
    const double v = value_->get<double>();
    // A double past the float range would become infinity (or worse: the cast is undefined).
    if (!(std::fabs(v) <= FLT_MAX)) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", v);
        Fail(std::string("expected a number that fits a 32-bit float, got ") + shown);
    }
    return static_cast<float>(v);
}

float ContentNode::NonNegativeFloat() const {
    float v = Float();
    if (v < 0)
        Fail("expected a number of at least 0");
    return v;
}

float ContentNode::Float(float min, float max) const {
    float v = Float();
    if (!(v >= min && v <= max)) {
        char shown[96];
        std::snprintf(shown, sizeof shown, "expected a number from %g to %g, got %g", min, max, v);
        Fail(shown);
    }
    return v;
}

bool ContentNode::Bool() const {
    if (!value_->is_boolean())
        Fail("expected true or false");
    return value_->get<bool>();
}

std::string ContentNode::String() const {
    if (!value_->is_string())
        Fail("expected a string");
    return value_->get<std::string>();
}

std::size_t ContentNode::ArraySize(std::size_t minSize, std::size_t maxSize) const {
    if (!value_->is_array())
        Fail("expected a list");
    if (value_->size() < minSize)
        Fail("expected a list of at least " + std::to_string(minSize) + " entries, got " +
             std::to_string(value_->size()));
    if (value_->size() > maxSize)
        Fail("expected a list of at most " + std::to_string(maxSize) + " entries, got " +
             std::to_string(value_->size()));
    return value_->size();
}

engine::Vec3 ContentNode::Vec3() const {
    if (!value_->is_array() || value_->size() != 3)
        Fail("expected a list of 3 numbers");
    return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

engine::Color ContentNode::Color() const {
    if (!value_->is_array() || (value_->size() != 3 && value_->size() != 4))
        Fail("expected a colour as a list of 3 or 4 numbers from 0 to 1");
    // Alpha stays 1 when three numbers are given: [1, 0, 0] becomes opaque red.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value_->size(); ++i) {
        c[i] = (*this)[i].Float();
        if (c[i] < 0 || c[i] > 1)
            (*this)[i].Fail("expected a number from 0 to 1");
    }
    return {c[0], c[1], c[2], c[3]};
}

// Vec3 settles the shape first; the second pass reads each coordinate again with limits, so the
// error names the one at fault. 50 passes, 50.5 does not.
engine::Vec3 ContentNode::Position() const {
    engine::Vec3 v = Vec3();
    for (std::size_t i = 0; i < 3; ++i)
        (*this)[i].Float(-kWorldReach, kWorldReach);
    return v;
}

ContentFile::ContentFile(const std::string& root, const std::string& relative)
    : name_(PrintableText(relative)) {
    if (!StaysInsideFolder(relative))
        throw ContentError(name_, "",
                           "refused: a content path must stay inside the content folder");
    // A link inside the folder may point anywhere; where it really leads must be inside too.
    if (!engine::ResolvesInside(root, relative))
        throw ContentError(name_, "", "refused: leads outside the content folder through a link");
    engine::FileReadResult read = engine::ReadFileBytes(std::filesystem::path(root) / relative);
    if (read.status == engine::FileReadResult::Status::Missing)
        throw ContentError(name_, "", "missing (looked in " + root + ")");
    if (read.status == engine::FileReadResult::Status::Failed)
        throw ContentError(name_, "", "cannot be read: " + PrintableText(read.error));
    json_ = ParseContentJson(name_, read.bytes);
}

namespace {

// The first member of `value`, or of anything inside it, that no loader asked for.
void RefuseUnasked(const std::string& file, const std::string& path, const nlohmann::json& value,
                   const ContentReads& reads) {
    // Left by Accept: nothing below this value is checked.
    if (reads.count({&value, kAnyKey}))
        return;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            std::string child = path.empty() ? key : path + "." + key;
            if (!reads.count({&value, key}))
                throw ContentError(file, PrintableText(child), "not a field the game knows");
            // The member goes on by reference, because its address is what the reads were recorded
            // under; a copy would match nothing.
            RefuseUnasked(file, child, member, reads);
        }
    } else if (value.is_array()) {
        // Objects in a list are checked one by one: an unasked "x" in the third entry of "levels"
        // is reported as "levels[2].x".
        for (std::size_t i = 0; i < value.size(); ++i)
            RefuseUnasked(file, path + "[" + std::to_string(i) + "]", value[i], reads);
    }
}

}  // namespace

void ContentFile::RefuseUnknownKeys() const {
    RefuseUnasked(name_, "", json_, reads_);
}

}  // namespace game
