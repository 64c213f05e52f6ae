#pragma once

#include <QColor>
#include <QCursor>
#include <QString>
#include <cstdint>

class QWidget;
class QLabel;

namespace controlli {

// Colours are written &HBBGGRR: &H0000FF is red.
QColor ColoreVB(uint32_t bgr);
uint32_t ComeVB(const QColor& colore);

// Sets the background through the palette, on every colour group, so a disabled
// button keeps its colour; the control becomes opaque.
void ImpostaSfondo(QWidget* w, uint32_t bgr);
uint32_t Sfondo(const QWidget* w);

// Loads a picture by path into a stretching image; an empty path clears it, and a
// missing or broken file leaves it empty.
void CaricaImmagine(QLabel* immagine, const QString& percorso);

// The program's own mouse pointer, or the arrow when its picture is missing.
QCursor CursorePersonale();

// Maps the fonts the screens ask for onto fonts a Linux machine has.
void ImpostaSostituzioniCaratteri();

}  // namespace controlli
