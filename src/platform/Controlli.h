#pragma once

#include <QColor>
#include <QCursor>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

class QWidget;
class QLabel;
class QPixmap;
class QSize;

namespace controlli {

// Colours are written &HBBGGRR: &H0000FF is red.
QColor ColoreVB(uint32_t bgr);
uint32_t ComeVB(const QColor& colore);

// Sets the background through the palette, on every colour group, so a disabled
// button keeps its colour; the control becomes opaque. A button's face is painted flat in exactly
// that colour, as is that of a button whose parent gives the buttons on it a colour; a disabled
// caption stays readable on it, and so does the text of a disabled box.
void ImpostaSfondo(QWidget* w, uint32_t bgr);
uint32_t Sfondo(const QWidget* w);

// Loads a picture by path into a stretching image; an empty path clears it, and a
// missing or broken file leaves it empty. The picture is decoded at the size it is
// shown, again whenever the control changes size.
void CaricaImmagine(QLabel* immagine, const QString& percorso);

// As CaricaImmagine for each, the pictures not yet decoded decoded side by side on the
// machine's cores: a screen of eleven cards would otherwise take more than a frame.
void CaricaImmagini(const QList<std::pair<QLabel*, QString>>& elenco);

// How many times a picture has been read from its file so far: the work that showing
// screens has cost, which the cache of pictures saves.
int ImmaginiLette();

// Gets ready, on the decoding threads and without waiting for them, what these
// pictures will need: the small ones decoded, the readers of the others' formats
// loaded. For a page a child looks at before opening the screens that show them.
void PreparaImmagini(const QStringList& percorsi);

// A picture decoded at the given size (its own size when empty); null when missing
// or broken. The last ones asked for are kept, up to a few megabytes, as screens
// that follow each other show the same ones.
QPixmap Immagine(const QString& percorso, const QSize& lato);

// The size in points, at most `punti`, at which the text fits `larghezza` twips: the
// fonts of this machine are wider than those the screens were drawn with.
double PuntiCheEntrano(const QString& famiglia, bool grassetto, const QString& testo, double punti,
                       double larghezza);

// Contrast ratio of two colours (1 to 21), as for readable text.
double Contrasto(const QColor& a, const QColor& b);

// The program's own mouse pointer, or the arrow when its picture is missing.
QCursor CursorePersonale();

// A control where the focus only rests and keys do nothing: an instruction, or a box
// unseen on the screen. It gets no focus mark: round it, the mark made it look like a
// box to fill in, and crossed the words of an instruction.
void SoloPerIlFuoco(QWidget* w);

// The program's look and feel, set once after the application is made: its style, its
// fonts, the mark on the control that holds the keyboard focus, the bound of Qt's pixmap
// cache, how large blocks of memory are taken, access keys that act at once, and a double
// click on a button taken as one click. The measuring tools call it too, so they measure
// what the program shows.
void PreparaAspetto();

}  // namespace controlli
