#pragma once

namespace engine {

// Follows JSON text a character at a time and says which characters belong to a string, quotes included,
// so a scan can skip what lies inside strings.
class JsonStrings {
 public:
  bool Takes(char c) {
    if (inString_) {
      if (escaped_) {
        escaped_ = false;
      } else if (c == '\\') {
        escaped_ = true;
      } else if (c == '"') {
        inString_ = false;
      }
      return true;
    }
    inString_ = c == '"';
    return inString_;
  }

 private:
  bool inString_ = false, escaped_ = false;
};

}  // namespace engine
