#include "platform/sound_desktop.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr int kLoopChannels = 2;  // 0 and 1, reserved: effects never take them

// The audio back ends that SDL tries in turn write their own complaints to standard error when
// there is no device (ALSA a dozen lines); the game's one line below says it all.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

bool openDevice() {
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(DesktopSoundPlayer::kRate, AUDIO_S16SYS, DesktopSoundPlayer::kChannels, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}
}  // namespace

DesktopSoundPlayer::~DesktopSoundPlayer() {
  close();
  for (auto& [file, c] : chunks_)
    if (c) Mix_FreeChunk(c);
}

bool DesktopSoundPlayer::open() {
  if (state_ == State::Open) return true;
  if (state_ == State::Missing) return false;
  if (!openDevice()) {
    // One line for the whole run: the game goes on without sound.
    spdlog::warn("[sound] no audio device ({}); the game runs silently", SDL_GetError());
    state_ = State::Missing;
    return false;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  if (rate != kRate || format != AUDIO_S16SYS || channels != kChannels) {
    // Decoded sounds are in the device's format; another format needs them decoded anew.
    for (auto& [file, c] : chunks_)
      if (c) Mix_FreeChunk(c);
    chunks_.clear();
  }
  Mix_AllocateChannels(kEffectChannels + kLoopChannels);
  Mix_ReserveChannels(kLoopChannels);
  state_ = State::Open;
  quietSince_ = 0;
  return true;
}

void DesktopSoundPlayer::close() {
  if (state_ != State::Open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  looping_.clear();
  state_ = State::Closed;
}

Mix_Chunk* DesktopSoundPlayer::chunk(const std::string& name, const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (!c) spdlog::warn("[sound] '{}' stays silent: {} ({})", name, file, Mix_GetError());
  chunks_[file] = c;
  return c;
}

void DesktopSoundPlayer::play(const std::string& name, const std::string& file) {
  if (!open()) return;
  if (Mix_Chunk* c = chunk(name, file)) {
    Mix_PlayChannel(-1, c, 0);  // every effect channel busy: this one is dropped
    quietSince_ = 0;
  }
}

void DesktopSoundPlayer::loop(const std::string& name, const std::string& file) {
  bool isOpen = state_ == State::Open;
  if (name.empty()) {
    if (isOpen && Mix_Playing(loopChannel_)) Mix_FadeOutChannel(loopChannel_, kCrossfadeMs);
    looping_.clear();
    return;
  }
  bool fadingOut = isOpen && Mix_FadingChannel(loopChannel_) == MIX_FADING_OUT;
  if (looping_ == file && isOpen && Mix_Playing(loopChannel_) && !fadingOut) return;  // it goes on
  if (!open()) return;
  if (Mix_Chunk* c = chunk(name, file)) {
    if (Mix_Playing(loopChannel_) && !fadingOut) Mix_FadeOutChannel(loopChannel_, kCrossfadeMs);
    loopChannel_ = 1 - loopChannel_;
    Mix_HaltChannel(loopChannel_);  // a loop still fading out from the change before
    Mix_FadeInChannel(loopChannel_, c, -1, kCrossfadeMs);
    looping_ = file;
    ++loopsStarted_;
    quietSince_ = 0;
  }
}

int DesktopSoundPlayer::loopsSounding() const {
  if (state_ != State::Open) return 0;
  int n = 0;
  for (int ch = 0; ch < kLoopChannels; ++ch) n += Mix_Playing(ch) ? 1 : 0;
  return n;
}

void DesktopSoundPlayer::stopAll() {
  if (state_ == State::Open) Mix_HaltChannel(-1);
  looping_.clear();
}

bool DesktopSoundPlayer::busy() const { return state_ == State::Open && Mix_Playing(-1) > 0; }

void DesktopSoundPlayer::poll() {
  if (state_ != State::Open) return;
  if (busy()) {
    quietSince_ = 0;
    return;
  }
  uint64_t now = SDL_GetTicks64();
  if (quietSince_ == 0) quietSince_ = now;
  if (now - quietSince_ >= idleCloseMs_) close();
}

size_t DesktopSoundPlayer::decodedBytes() const {
  size_t n = 0;
  for (auto& [file, c] : chunks_)
    if (c) n += c->alen;
  return n;
}

}  // namespace platform
