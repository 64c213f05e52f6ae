#pragma once

#include <QRectF>
#include <QString>

class QLabel;
class QPlainTextEdit;
class Schermo;

// Controls the number-order screens share, at their design place.

// An instruction box of several lines that ignores every key.
QPlainTextEdit* ConsegnaMultiriga(Schermo* schermo, const QString& nome, const QString& testo,
                                  QRectF twips);

// A centred Arial bold label on white, with a single black border or none.
QLabel* EtichettaBianca(Schermo* schermo, const QString& nome, const QString& testo, QRectF twips,
                        double punti, bool bordo);
