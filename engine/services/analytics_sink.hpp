#pragma once
// Where gameplay events go. Front ends may forward them to a real service; the default writes
// them to a local file (JsonLinesAnalyticsSink).
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    // `properties` is normally a JSON object of event details.
    virtual void Send(std::string_view event, const nlohmann::json& properties) = 0;
};

}  // namespace engine
