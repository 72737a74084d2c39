#pragma once
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/services.h"

namespace engine {

// Text resources read from the assets folder: "Xml/Standard/pack_0" is <assets>/Xml/Standard/pack_0.xml.
class FolderResources : public Resources {
 public:
  static constexpr std::uintmax_t MAX_TEXT_BYTES = 4 << 20;

  explicit FolderResources(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // Nothing for a missing, unreadable or oversized file, and for a path that leaves the folder.
  std::optional<std::string> LoadText(const std::string& path, const std::string& extension) const override;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

class SystemClock : public Clock {
 public:
  LocalTime Now() const override;
  std::optional<std::chrono::local_days> date;  // set, it stands for today's date
};

}  // namespace engine
