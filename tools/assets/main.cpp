/*
 * Builds the sounds and pictures in memory and writes them under the one folder named on the
 * command line. Two tables pair a file name with the function that makes its content, and a loop
 * over each makes, saves and drops one item at a time. The app icons follow separately, since
 * their makers take a size and their files go to several folders. A failed save clears a shared
 * flag but does not stop the run, and that flag decides the exit code.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include "app_icon.h"
#include "icons.h"
#include "images.h"
#include "loudness.h"
#include "sounds.h"
#include "wav_writer.h"

namespace {

struct SoundFile {
    const char* name;
    // A plain function pointer without arguments, so a table entry can be a named maker or a
    // lambda that captures nothing.
    assets::Audio (*make)();
};

struct ImageFile {
    const char* name;
    assets::Canvas (*make)();
};

// The freedesktop icon theme layout, so install copies the folder as it stands.
std::filesystem::path IconFolder(int size)
{
    // A size of 48 gives hicolor/48x48/apps.
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    return std::filesystem::path("hicolor") / square / "apps";
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    // The error code overload keeps a failure here from throwing. The code is not read, so a
    // folder that could not be made shows up later, when saving into it fails. Folders that
    // already exist are fine, so the tool can run again over its old output.
    std::filesystem::create_directories(out / "sounds", error);
    std::filesystem::create_directories(out / "images", error);
    std::filesystem::create_directories(out / "web", error);
    for (int size : assets::ICON_SIZES)
        std::filesystem::create_directories(out / IconFolder(size), error);

    const SoundFile sounds[] = {
        {"click.wav", assets::MakeClick},
        {"success.wav", assets::MakeSuccess},
        {"coins.wav", assets::MakeCoins},
        {"wrong.wav", assets::MakeWrong},
        {"theme.wav", assets::MakeTheme},
    };
    const ImageFile images[] = {
        {"stick.png", assets::MakeStick},   {"stick_dark.png", assets::MakeStickDark},
        {"slot.png", assets::MakeSlot},     {"stick_shadow.png", assets::MakeStickShadow},     {"star.png", assets::MakeStar},
        {"panel.png", assets::MakePanel},   {"circle.png", assets::MakeCircle},
        {"ring.png", assets::MakeRing},
        {"coin.png", assets::MakeCoin},     {"background.png", assets::MakeBackground},
        {"icon_lock.png", assets::MakeLockIcon},       {"icon_gear.png", assets::MakeGearIcon},
        {"icon_gift.png", assets::MakeGiftIcon},       {"icon_back.png", assets::MakeBackIcon},
        {"icon_check.png", assets::MakeCheckIcon},     {"icon_hint.png", assets::MakeHintIcon},
        {"icon_restart.png", assets::MakeRestartIcon}, {"icon_music.png", assets::MakeMusicIcon},
        {"icon_sound.png", assets::MakeSoundIcon},     {"icon_privacy.png", assets::MakeShieldIcon},
        {"button.png", assets::MakeButton},            {"card_back.png", assets::MakeCardBack},
        {"card_front.png", assets::MakeCardFront},     {"logo.png", assets::MakeLogo},
        {"icon_pack1.png", [] { return assets::MakePackIcon('+'); }},
        {"icon_pack2.png", [] { return assets::MakePackIcon('-'); }},
        {"icon_pack3.png", [] { return assets::MakePackIcon('x'); }},
        {"icon_pack4.png", [] { return assets::MakePackIcon('/'); }},
        {"icon_pack5.png", [] { return assets::MakePackIcon('='); }},
    };

    // Stays false after the first failed save, so one run reports each file that could not be
    // written and still exits with 1. Wrong usage exits with 2 instead.
    bool ok = true;
    for (const SoundFile& sound : sounds) {
        const std::string path = (out / "sounds" / sound.name).string();
        const assets::Audio audio = sound.make();
        // Measured on the finished clip, after its maker has returned, and printed before the
        // save, so the figures appear even when the file cannot be written.
        const assets::Figures figures = assets::Measure(audio);
        std::printf("%-12s %6.2f s  peak %6.2f dBFS  true peak %6.2f dBTP  loudness %6.2f LUFS\n", sound.name,
                    static_cast<double>(audio.samples.size()) / audio.rate, figures.peak, figures.truePeak,
                    figures.loudness);
        if (!assets::WriteWav(path, audio)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    for (const ImageFile& image : images) {
        const std::string path = (out / "images" / image.name).string();
        if (!image.make().SavePng(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    // Captures the flag by reference, so a failed icon counts towards the exit code like the files
    // above.
    auto save = [&](const assets::Canvas& canvas, const std::filesystem::path& path) {
        if (!canvas.SavePng(path.string())) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            ok = false;
        }
    };
    for (int size : assets::ICON_SIZES)
        save(assets::MakeIcon(size), out / IconFolder(size) / "stickfix.png");
    // The same drawing as the 64 pixel themed icon, saved again beside the other images.
    save(assets::MakeIcon(assets::WINDOW_ICON_SIZE), out / "images" / "icon.png");
    save(assets::MakeMaskableIcon(assets::MASKABLE_ICON_SIZE), out / "web" / "icon-maskable.png");
    return ok ? 0 : 1;
}
