#include "engine/resources.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {

std::optional<std::string> FolderResources::LoadText(const std::string& path, const std::string& extension) const {
  const std::filesystem::path relative = std::filesystem::path(path + extension).lexically_normal();
  if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") return std::nullopt;
  const std::filesystem::path file = folder_ / relative;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  if (size > MAX_TEXT_BYTES) {
    Log("resource too large, not read: " + file.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

LocalTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
  return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace engine
