#include "platform/FiltroTasti.h"

#include <QKeyEvent>
#include <QWidget>

FiltroRilascio::FiltroRilascio(QWidget* controllo, Gestore gestore)
    : QObject(controllo), gestore_(std::move(gestore)) {
    controllo->installEventFilter(this);
}

bool FiltroRilascio::eventFilter(QObject*, QEvent* evento) {
    if (evento->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (!k->isAutoRepeat()) gestore_(k->key());
    }
    return false;
}
