/*
 * Converts between pack files in XML and Level values. When reading, a fault in the file as a
 * whole stops the work with one problem, while a fault in a single level is noted and the next
 * level is still read, so one pass reports as much as it can. Writing numbers the levels by their
 * position from 0, and reading uses those ids as indexes again.
 */
#include "tools/levels/level_file.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "data/level_reader.h"

namespace levels {
namespace {

// The parser does not recurse, so any nesting this size lets in is safe to read.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

// Accepts one or two digits without a leading zero: "0" and "42" pass, while "", "07" and "100"
// give nullopt. The result is 0 to 99, so it can index PackFile::levels directly.
std::optional<int> LevelId(const char* text) {
  const std::string id = text;
  if (id.empty() || id.size() > 2 || (id.size() == 2 && id[0] == '0')) return std::nullopt;
  int value = 0;
  for (char c : id) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string PackFileName(int pack) { return "pack_" + std::to_string(pack) + ".xml"; }

PackFile ReadPack(const std::filesystem::path& path) {
  PackFile file;
  // With an error_code, file_size reports a missing file here instead of throwing, and the size is
  // known before any content is loaded.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    file.problems.push_back("cannot be read");
    return file;
  }
  if (size > MAX_FILE_BYTES) {
    file.problems.push_back("is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  if (!in) {
    file.problems.push_back("cannot be read");
    return file;
  }
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = ParseLevelFile(document, text);
  if (!parsed) {
    file.problems.push_back("is not well formed: " + std::string(parsed.description()) + " at byte " +
                            std::to_string(parsed.offset));
    return file;
  }
  const pugi::xml_node data = document.child("data");
  if (!data) {
    file.problems.push_back("has no data element");
    return file;
  }
  for (const pugi::xml_node level : data.children("level")) {
    const char* idText = level.attribute("id").value();
    const std::optional<int> id = LevelId(idText);
    if (!id) {
      file.problems.push_back("level id \"" + std::string(idText) + "\" is not 0 to 99");
      continue;
    }
    const std::string where = "level " + std::to_string(*id) + ": ";
    // The slot is filled only once ReadLevel succeeds, so the first readable level keeps the id,
    // and a broken one does not turn a later level into a duplicate.
    if (file.levels[*id]) {
      file.problems.push_back(where + "appears more than once");
      continue;
    }
    std::string problem;
    std::optional<Level> read = ReadLevel(level, problem);
    if (!read) {
      file.problems.push_back(where + problem);
      continue;
    }
    file.levels[*id] = std::move(*read);
  }
  // A level refused above leaves its slot empty too, so it gets a second line here.
  for (int id = 0; id < LEVELS_PER_PACK; ++id)
    if (!file.levels[id]) file.problems.push_back("level " + std::to_string(id) + ": missing");
  return file;
}

bool WritePack(const std::filesystem::path& path, const std::vector<Level>& levels, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  for (std::size_t id = 0; id < levels.size(); ++id) {
    const Level& level = levels[id];
    out << "  <level id=\"" << id << "\">\n"
        << "    <move>" << level.move << "</move>\n"
        << "    <question>" << level.question << "</question>\n"
        << "    <answer>" << level.answer << "</answer>\n"
        << "  </level>\n";
  }
  out << "</data>\n";
  // Closing flushes the buffered output, so a late failure such as a full disk shows in the state
  // tested next.
  out.close();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace levels
