// The sound service and the path from a sound number to it: which file of the program folder plays,
// in which mode, for how long, and that one sound plays at a time.

#include "platform/sound_service.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "files/paths.h"
#include "model/battle_state.h"
#include "model/random.h"
#include "model/sounds.h"
#include "platform/wave_file.h"
#include "ui/windows_ui.h"
#include "window_support/fake_waiter.h"
#include "window_support/recording_sound_service.h"
#include "window_support/scripted_dialogs.h"

namespace {

std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(file.toStdString());
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes = "RIFF") {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Le32(uint32_t v) {
    return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff), static_cast<char>(v >> 16 & 0xff),
            static_cast<char>(v >> 24)};
}

std::string Le16(uint16_t v) {
    return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
}

std::string Chunk(const char* id, const std::string& body, uint32_t size) {
    return id + Le32(size) + body;
}

std::string Chunk(const char* id, const std::string& body) {
    return Chunk(id, body, static_cast<uint32_t>(body.size())) +
           (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string Format(uint16_t format, uint16_t channels, uint16_t bits) {
    return Le16(format) + Le16(channels) + Le32(22050) + Le32(22050 * channels * bits / 8) +
           Le16(static_cast<uint16_t>(channels * bits / 8)) + Le16(bits);
}

std::string Wave(const std::string& chunks) {
    return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

}  // namespace

class SoundServiceTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    std::filesystem::path sounds_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        sounds_ = PathOf(folder_.path()) / "sounds";
        for (const char* name : {"v206.wav", "v207.wav", "v213.wav"}) WriteFile(sounds_ / name);
    }

    // Only a whole PCM wave file goes to Qt, whose reader would wait for ever on a cut one.
    void waveFilesAreCheckedBeforeTheyPlay() {
        const std::string samples(100, '\x40');
        const std::string pcm = Chunk("fmt ", Format(1, 1, 16));
        struct Case {
            const char* what;
            std::string bytes;
            bool playable;
        };
        const Case kCases[] = {
            {"plain mono 16-bit", Wave(pcm + Chunk("data", samples)), true},
            {"stereo 8-bit", Wave(Chunk("fmt ", Format(1, 2, 8)) + Chunk("data", samples)), true},
            {"a list chunk of odd length first", Wave(Chunk("LIST", "abc") + pcm + Chunk("data", samples)),
             true},
            {"four bytes", "RIFF", false},
            {"headers only", Wave(pcm), false},
            {"no samples", Wave(pcm + Chunk("data", "")), false},
            {"data cut short", Wave(pcm + Chunk("data", samples, 200)), false},
            {"data before its format", Wave(Chunk("data", samples) + pcm), false},
            {"floating-point samples", Wave(Chunk("fmt ", Format(3, 1, 32)) + Chunk("data", samples)), false},
            {"a format chunk too short", Wave(Chunk("fmt ", "abcd") + Chunk("data", samples)), false},
            {"not a wave", "RIFF" + Le32(4) + "AVI " + Chunk("data", samples), false},
        };
        for (const Case& c : kCases) {
            const std::filesystem::path file = sounds_ / "check.wav";
            WriteFile(file, c.bytes);
            QVERIFY2(IsPlayableWaveFile(file) == c.playable, c.what);
        }
        QVERIFY(!IsPlayableWaveFile(sounds_ / "none.wav"));
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(VARROWMARK_GAME_DIR) / "sounds")) {
            QVERIFY2(IsPlayableWaveFile(entry.path()), entry.path().c_str());
        }
    }

    void asynchronousPlayReturnsAtOnce() {
        FakeWaiter waiter;
        QtSoundService service(waiter, false);
        service.Play(sounds_ / "v206.wav", 1, 323);
        QVERIFY(waiter.waits.empty());
        QCOMPARE(service.CurrentSound(), sounds_ / "v206.wav");
        waiter.now += 322;
        QCOMPARE(service.CurrentSound(), sounds_ / "v206.wav");
        waiter.now += 1;
        QVERIFY(service.CurrentSound().empty());
    }

    // Without an audio device the caller is still held for the sound's length.
    void playToItsEndWaitsItsLength() {
        FakeWaiter waiter;
        QtSoundService service(waiter, false);
        std::filesystem::path duringWait;
        waiter.onWait = [&](int32_t) { duringWait = service.CurrentSound(); };
        service.Play(sounds_ / "v213.wav", 2, 936);
        QCOMPARE(waiter.waits, std::vector<int32_t>{936});
        QCOMPARE(duringWait, sounds_ / "v213.wav");
        QVERIFY(service.CurrentSound().empty());
    }

    void aNewSoundReplacesThePlayingOne() {
        FakeWaiter waiter;
        QtSoundService service(waiter, false);
        service.Play(sounds_ / "v207.wav", 1, 1587);
        waiter.now += 100;
        service.Play(sounds_ / "v206.wav", 1, 323);
        QCOMPARE(service.CurrentSound(), sounds_ / "v206.wav");
        waiter.now += 400;  // the replaced sound would still have had time left
        QVERIFY(service.CurrentSound().empty());
    }

    // A missing file plays nothing, but stops the sound before it and keeps a mode-2 caller's pace.
    void aMissingFilePlaysNothing() {
        FakeWaiter waiter;
        QtSoundService service(waiter, false);
        service.Play(sounds_ / "v207.wav", 1, 1587);
        service.Play(sounds_ / "v299.wav", 2, 500);
        QCOMPARE(waiter.waits, std::vector<int32_t>{500});
        QVERIFY(service.CurrentSound().empty());
    }

    void stopEndsTheSound() {
        FakeWaiter waiter;
        QtSoundService service(waiter, false);
        service.Play(sounds_ / "v207.wav", 1, 1587);
        service.Stop();
        QVERIFY(service.CurrentSound().empty());
    }

    // Asked to use a device, the Qt service neither blocks nor fails, whether or not one is there.
    void playsThroughQtWithoutBlocking() {
        {
            FakeWaiter waiter;
            QtSoundService service(waiter, true);
            const std::filesystem::path real =
                std::filesystem::path(VARROWMARK_GAME_DIR) / "sounds" / "v206.wav";
            service.Play(real, 1, 323);
            service.Play(sounds_ / "v207.wav", 1, 1587);  // not a wave file at all
            service.Play(real, 2, 323);
            QCOMPARE(waiter.waits, std::vector<int32_t>{323});
            service.Stop();
            QVERIFY(service.CurrentSound().empty());
            QTest::qWait(50);  // lets the samples finish loading
        }
        // Qt frees the samples of the effects through the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // From a sound number to the service: the folder, the file, the mode and the table's length.
    void soundNumbersPlayTheirFiles() {
        struct Case {
            int32_t id;
            int32_t mode;
            const char* file;  // nullptr: nothing is played
            int32_t lengthMs;
        };
        const Case kCases[] = {
            {6, 1, "v206.wav", 323},   {13, 2, "v213.wav", 936}, {39, 1, "v242.wav", 0},
            {41, 2, "v241.wav", 6687}, {23, 1, nullptr, 0},      {24, 2, nullptr, 0},
            {31, 1, nullptr, 0},       {0, 1, nullptr, 0},
        };
        FakeWaiter waiter;
        RecordingSoundService sound;
        ScriptedDialogs dialogs;
        WindowsUi ui({&waiter, &sound, &dialogs});
        ProgramDir = PathOf(folder_.path());
        SoundOn = true;
        for (const Case& c : kCases) {
            sound.played.clear();
            ui.PlaySoundEffect(c.id, c.mode);
            const QString what = QStringLiteral("sound %1").arg(c.id);
            if (c.file == nullptr) {
                QVERIFY2(sound.played.empty(), qPrintable(what));
                continue;
            }
            QVERIFY2(sound.played.size() == 1, qPrintable(what));
            QCOMPARE(sound.played[0].file.filename().string(), std::string(c.file));
            QCOMPARE(sound.played[0].file.parent_path(), sounds_);
            QCOMPARE(sound.played[0].mode, c.mode);
            QCOMPARE(sound.played[0].lengthMs, c.lengthMs);
        }
    }

    // Sound 2 draws its file from the game's generator, once per call, and lasts 2316 ms whichever it is.
    void closeCombatDrawsItsFile() {
        FakeWaiter waiter;
        RecordingSoundService sound;
        ScriptedDialogs dialogs;
        WindowsUi ui({&waiter, &sound, &dialogs});
        ProgramDir = PathOf(folder_.path());
        SoundOn = true;
        SetRandomState(12345);
        const int32_t expected = RandomBelow(4);
        SetRandomState(12345);
        ui.PlaySoundEffect(2, 2);
        QCOMPARE(sound.played.size(), size_t{1});
        QCOMPARE(sound.played[0].file.filename().string(), SoundFileName(2, expected));
        QCOMPARE(sound.played[0].lengthMs, 2316);

        SoundOn = false;
        SetRandomState(12345);
        ui.PlaySoundEffect(2, 2);
        QCOMPARE(sound.played.size(), size_t{1});
        QCOMPARE(RandomBelow(4), expected);  // nothing drawn while sound is off
    }

    // The program folder may be as long as the system allows, and its folders named in any case.
    void programFolderOfAnyLength() {
        std::filesystem::path deep = PathOf(folder_.path());
        for (int i = 0; i < 12; ++i) deep /= std::string(30, static_cast<char>('a' + i));
        WriteFile(deep / "SOUNDS" / "v206.wav");
        FakeWaiter waiter;
        RecordingSoundService sound;
        ScriptedDialogs dialogs;
        WindowsUi ui({&waiter, &sound, &dialogs});
        ProgramDir = deep;
        SoundOn = true;
        ui.PlaySoundEffect(6, 1);
        QCOMPARE(sound.played.size(), size_t{1});
        QCOMPARE(sound.played[0].file, deep / "SOUNDS" / "v206.wav");
        QVERIFY(sound.played[0].file.string().size() > 360);
    }
};

QTEST_MAIN(SoundServiceTest)
#include "sound_service_test.moc"
