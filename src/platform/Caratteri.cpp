#include "platform/Caratteri.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace caratteri {

namespace {

// Reading the configuration (tens of files of rules) takes longer than anything else
// before the first text is drawn. Qt reads it too on the first text, under its font
// lock: read here first, Qt finds it ready. Two readers at once would each read it
// all, so whoever draws waits for this one.
struct Lettura {
    std::mutex m;
    std::thread t;
    bool avviata = false;
    ~Lettura() {
        if (t.joinable()) t.join();
    }
};

Lettura& lettura() {
    static Lettura l;
    return l;
}

}  // namespace

void PreparaInAnticipo() {
    Lettura& l = lettura();
    const std::lock_guard<std::mutex> chiuso(l.m);
    if (l.avviata) return;
    l.avviata = true;
    l.t = std::thread([] { FcInit(); });
}

void AttendiConfigurazione() {
    Lettura& l = lettura();
    const std::lock_guard<std::mutex> chiuso(l.m);
    if (l.t.joinable()) l.t.join();
}

}  // namespace caratteri
