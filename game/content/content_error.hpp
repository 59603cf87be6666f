#pragma once
// A content file that cannot be used: names the file, the field and what was expected.
#include <stdexcept>
#include <string>

namespace game {

class ContentError : public std::runtime_error {
  public:
    ContentError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(file + (field.empty() ? "" : ": field \"" + field + "\"") + ": " +
                             problem),
          file_(file),
          field_(field) {}
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

  private:
    std::string file_;
    std::string field_;
};

}  // namespace game
