/*
 * Maps personas to their names and back. ParsePersona compares with PersonaName over kPersonas, so
 * both directions share one spelling; the match is exact, including case, and an unknown name
 * gives nothing.
 */
#include "app/native/persona.hpp"

namespace app {

const char* PersonaName(Persona persona) {
    switch (persona) {
        case Persona::Casual:
            return "casual";
        case Persona::Random:
            return "random";
        case Persona::Saver:
            return "saver";
        case Persona::Planner:
            break;
    }
    return "planner";
}

std::optional<Persona> ParsePersona(std::string_view name) {
    for (Persona p : kPersonas)
        if (name == PersonaName(p))
            return p;
    return std::nullopt;
}

}  // namespace app
