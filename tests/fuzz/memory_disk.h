/*
 * Stores file contents in a map and answers a disk's calls with error codes for a missing,
 * existing or oversized file. Keys are bare file names, so the folder part of a path is ignored.
 */
#pragma once
#include <map>
#include <string>

#include "engine/disk.h"

// A folder held in memory, so the store's own loading and saving run without touching the device.
class MemoryDisk : public engine::Disk {
 public:
  std::map<std::string, std::string> files;  // by file name

  std::error_code CreateFolder(const std::filesystem::path&) override { return {}; }
  std::error_code List(const std::filesystem::path&, std::vector<std::string>& names) override {
    for (const auto& [name, contents] : files) names.push_back(name);
    return {};
  }
  std::error_code Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents) override {
    auto it = files.find(file.filename());
    if (it == files.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // A file of exactly maxBytes is still read; on failure contents is left as it was.
    if (it->second.size() > maxBytes) return std::make_error_code(std::errc::file_too_large);
    contents = it->second;
    return {};
  }
  // Never overwrites: a name already present fails and keeps its old contents, so replacing a file
  // takes a write under another name and a Rename.
  std::error_code WriteSynced(const std::filesystem::path& file, std::string_view contents) override {
    if (!files.emplace(file.filename(), contents).second) return std::make_error_code(std::errc::file_exists);
    return {};
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    auto it = files.find(from.filename());
    if (it == files.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // The contents are taken out before the erase that would destroy them; a file already at the
    // target is replaced.
    std::string contents = std::move(it->second);
    files.erase(it);
    files[to.filename()] = std::move(contents);
    return {};
  }
  std::error_code SyncFolder(const std::filesystem::path&) override { return {}; }
  std::error_code Remove(const std::filesystem::path& file) override {
    return files.erase(file.filename()) ? std::error_code{} : std::make_error_code(std::errc::no_such_file_or_directory);
  }
};
