// The program's entry: the application object, the main window and the windows it makes, then the
// message loop until the main window closes.

#include <exception>

#include "platform/display_info.h"
#include "platform/sound_service.h"
#include "platform/waiter.h"
#include "ui/game_application.h"
#include "ui/logo_video_player.h"
#include "ui/main_form.h"

int main(int argc, char** argv) {
    // Before anything opens Qt Multimedia, the sound service included.
    PreferFfmpegMediaBackend();
    GameApplication app(argc, argv);
    try {
        MonotonicWaiter waiter;
        QtSoundService sound(waiter, HasAudioOutput());
        MainFormSeams seams;
        seams.waiter = &waiter;
        seams.sound = &sound;
        seams.display = ReadDisplayInfo();
        TMainForm form(seams);
        form.showMaximized();
        return app.exec();
    } catch (const std::exception& e) {
        // Start-up runs outside the message loop.
        app.Fail(e.what());
        return 1;
    }
}
