/*
 * Hands a game's requests to the system around it: opening addresses, sharing a line of text,
 * quitting and vibrating. OpenUrl asks HasUrlHandler first, which on Linux runs a small helper
 * program and reads its answer through a pipe. Quit only sets flags, which the owner of the object
 * has to look at.
 */
#include "engine/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#ifdef __linux__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "engine/log.h"
#include "engine/sdl/host.h"

extern char** environ;

namespace engine::sdl {

// The system opener hands web pages to the browser, but takes any other address too and then fails out
// of sight; so on Linux a scheme other than http counts only when a desktop handler is registered for it.
bool HasUrlHandler(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme == "http" || scheme == "https") return true;
#ifdef __linux__
  const std::string type = "x-scheme-handler/" + scheme;
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  char* argv[] = {const_cast<char*>("xdg-mime"), const_cast<char*>("query"), const_cast<char*>("default"),
                  const_cast<char*>(type.c_str()), nullptr};
  pid_t pid = 0;
  const bool spawned = posix_spawnp(&pid, "xdg-mime", &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own writing end, or the read loop below would never meet the end of
  // the pipe.
  close(out[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t n; spawned && (n = read(out[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  // Waited for only after the pipe is drained, so a child with much to print cannot block; waiting
  // also clears its process entry.
  if (spawned) waitpid(pid, &status, 0);
  return spawned && WIFEXITED(status) && WEXITSTATUS(status) == 0 && answer.find_first_not_of(" \n") != std::string::npos;
#else
  return true;
#endif
}

bool SdlPlatform::OpenUrl(const std::string& url) {
  if (!HasUrlHandler(url)) {
    Log("nothing here opens " + url.substr(0, url.find(':')) + ": addresses");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log("cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlPlatform::Share(const std::string& text) {
  // The clipboard is used only when no share sheet opened.
  if (OpenShareSheet(text)) return true;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log(std::string("cannot put the share line on the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

void SdlPlatform::Quit(int status) {
  if (status == 0 && LeavePage()) return;
  quitRequested = true, exitStatus = status;
}

void SdlPlatform::Vibrate(int milliseconds) { engine::sdl::Vibrate(milliseconds); }

}  // namespace engine::sdl
