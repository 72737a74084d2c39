/*
 * Reads text files from below one folder and tells the local time, whose date can be pinned.
 */
#include "engine/resources.h"

#include <ctime>

#include "engine/disk.h"
#include "engine/log.h"

namespace engine {

std::optional<std::string> FolderResources::LoadText(const std::string& path, const std::string& extension) const {
  // Normalised before the check, so "a/../../b" turns into "../b" and its first part alone shows
  // that it leaves the folder.
  const std::filesystem::path relative = std::filesystem::path(path + extension).lexically_normal();
  if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") return std::nullopt;
  const std::filesystem::path file = folder_ / relative;
  PosixDisk disk;
  std::string text;
  if (auto error = disk.Read(file, MAX_TEXT_BYTES, text)) {
    if (error == std::errc::file_too_large) Log("resource too large, not read: " + file.string());
    return std::nullopt;
  }
  return text;
}

LocalTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  // tm_year counts from 1900 and tm_mon from 0: March 2024 arrives as 124 and 2.
  const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
  // A pinned date replaces the day only; the time of day runs on.
  return (date ? *date : day) + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace engine
