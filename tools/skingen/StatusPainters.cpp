/*
 * Paints the skin's slider, bar, DPI field, progress, battery, connection-status and power-dial
 * pictures at fixed pixel sizes. Each one starts from a Canvas of its size with Smooth applied and
 * uses the palette's colours. The functions share no state, and each returns its finished image.
 * Kind strings choose a variant, and a kind not listed falls to the last branch.
 */
#include <array>
#include <cmath>

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Painters.h"
#include "SkinPalette.h"

namespace skingen {

QImage PaintSliderThumb() {
  QImage img = Canvas(16, 16);
  QPainter p(&img);
  Smooth(p);
  // The gradient centre sits up and to the left of the circle's centre (8, 8), so the thumb is lit
  // from that corner.
  QRadialGradient g(QPointF(6, 6), 9);
  g.setColorAt(0, kWhite);
  g.setColorAt(1, QColor(0xC8, 0xC8, 0xCC));
  p.setBrush(g);
  p.setPen(QPen(kAccent, 2));
  // The 12 x 12 circle, with half of the 2 px pen outside it, spans pixels 1 to 15 and stays
  // inside the 16 x 16 canvas.
  p.drawEllipse(QRectF(2, 2, 12, 12));
  return img;
}

QImage PaintSliderBar(bool filled) {
  QImage img = Canvas(300, 6);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(filled ? kAccent : QColor(0x3A, 0x3A, 0x40));
  // A radius of 3, half the height of 6, gives fully rounded ends.
  p.drawRoundedRect(QRectF(0, 0, 300, 6), 3, 3);
  return img;
}

QImage PaintVerticalBar(bool filled) {
  QImage img = Canvas(14, 120);
  QPainter p(&img);
  Smooth(p);
  // Only the empty bar gets an outline; the filled one is the gradient alone.
  p.setPen(filled ? Qt::NoPen : QPen(kEdge, 1));
  if (filled) {
    QLinearGradient g(0, 0, 0, 120);
    g.setColorAt(0, kAccent.lighter(130));
    g.setColorAt(1, kAccentDark);
    p.setBrush(g);
  } else {
    p.setBrush(QColor(0x12, 0x12, 0x14));
  }
  // The 0.5 offsets put the 1 px pen on pixel centres, and 13 x 119 keeps the stroke inside the 14
  // x 120 canvas.
  p.drawRoundedRect(QRectF(0.5, 0.5, 13, 119), 3, 3);
  return img;
}

QImage PaintDpiValue() {
  QImage img = Canvas(70, 22);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kEdge, 1));
  p.setBrush(QColor(0x12, 0x12, 0x14));
  p.drawRoundedRect(QRectF(0.5, 0.5, 69, 21), 3, 3);
  return img;
}

// As wide as the firmware dialog's bar (350 design pixels): the bar draws the fill's left
// part at its own width, so a narrower picture would stop short of the end at 100 %.
QImage PaintProgressBar(bool filled) {
  QImage img = Canvas(350, 8);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  if (filled) {
    QLinearGradient g(0, 0, 350, 0);
    g.setColorAt(0, kAccentDark);
    g.setColorAt(1, kAccent);
    p.setBrush(g);
  } else {
    p.setBrush(QColor(0x2A, 0x2A, 0x2E));
  }
  // A radius of 4 is half of the height of 8, so both ends are round.
  p.drawRoundedRect(QRectF(0, 0, 350, 8), 4, 4);
  return img;
}

QImage PaintBattery(const QString& kind) {
  // 28 x 64: the fill lies in rows 7 to 57, which is what the gauge reveals from the bottom.
  QImage img = Canvas(28, 64);
  QPainter p(&img);
  Smooth(p);
  auto outline = [&] {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGrey, 1.5));
    // With the 1.5 px pen the outline covers about x 3 to 25 and y 4 to 61, inside the 28 x 64
    // canvas; the small cap above it spans rows 1 to 4.5.
    p.drawRoundedRect(QRectF(3.75, 4.75, 20.5, 55.5), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(10, 1, 8, 3.5), 1, 1);
  };
  auto fill = [&](const QColor& c) {
    p.setPen(Qt::NoPen);
    QLinearGradient g(6, 0, 22, 0);
    g.setColorAt(0, c.lighter(120));
    g.setColorAt(1, c.darker(115));
    p.setBrush(g);
    // Spans x 6 to 22 and y 7 to 58, the rows 7 to 57 named above.
    p.drawRect(QRectF(6, 7, 16, 51));
  };
  // "empty" draws the outline alone and "lighting" draws the bolt alone, with no outline.
  if (kind == "empty") {
    outline();
  } else if (kind == "lighting") {
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.2));
    p.setBrush(kYellow);
    p.drawPath(ClosedPath({{16, 14}, {8, 35}, {14, 35}, {11, 52}, {20, 29}, {14, 29}}));
  } else {
    // Any other kind is filled, with kAccent for a kind not listed here.
    const QColor c = kind == "green" || kind == "full" ? kGreen
                     : kind == "orange"                ? kOrange
                     : kind == "red"                   ? kRed
                                                       : kAccent;
    // Fill first, so the outline is drawn over the fill's edges.
    fill(c);
    outline();
  }
  return img;
}

QImage PaintStatusIcon(const QString& kind) {
  QImage img = Canvas(24, 24);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kAccent, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  if (kind == "BLE") {
    QPainterPath rune;
    rune.moveTo(7, 8);
    rune.lineTo(17, 16);
    rune.lineTo(12, 20);
    rune.lineTo(12, 4);
    rune.lineTo(17, 8);
    rune.lineTo(7, 16);
    p.drawPath(rune);
  } else if (kind == "Wired") {
    p.drawRoundedRect(QRectF(7, 3, 10, 9), 2, 2);
    p.drawLine(QPointF(10, 3), QPointF(10, 0.5));
    p.drawLine(QPointF(14, 3), QPointF(14, 0.5));
    QPainterPath cable;
    cable.moveTo(12, 12);
    cable.cubicTo(12, 18, 6, 17, 6, 22);
    p.drawPath(cable);
  } else {
    // Any kind other than "BLE" and "Wired" draws these three arcs, of radius 4, 8.5 and 13 about
    // (12, 18), and a dot below them.
    for (int i = 0; i < 3; ++i) {
      const double r = 4 + i * 4.5;
      // Qt takes angles in sixteenths of a degree: a start of 45° and a span of 90° give the upper
      // quarter of each circle.
      p.drawArc(QRectF(12 - r, 18 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(12, 19), 2, 2);
  }
  return img;
}

QImage PaintPowerDial(int level) {
  // Eight sectors around the apex (70, 71), lit up to the level.
  struct Pt {
    double x, y;
  };
  // Nine rim points bound eight wedges; wedge i runs from the apex to rim points i and i + 1.
  constexpr std::array<Pt, 9> kRim{{{3, 71}, {7, 51}, {17, 32}, {40, 13}, {70, 5}, {100, 14}, {121, 31},
                                     {131, 51}, {134, 71}}};
  QImage img = Canvas(137, 75);
  QPainter p(&img);
  Smooth(p);
  for (int i = 0; i < 8; ++i) {
    const QPainterPath wedge = ClosedPath({{70, 71}, {kRim[i].x, kRim[i].y}, {kRim[i + 1].x, kRim[i + 1].y}});
    // A level of 0 or less lights no wedge; 8 or more lights all eight.
    const bool lit = i < level;
    QColor c = lit ? kAccent : QColor(0x2C, 0x2C, 0x31);
    // The last lit wedge keeps its colour (factor 100) and each earlier one is darkened 8 more; at
    // level 3, wedges 0, 1 and 2 get 116, 108 and 100.
    if (lit) c = c.darker(100 + (level - 1 - i) * 8);
    p.setPen(QPen(kWindow, 2.2));
    p.setBrush(c);
    p.drawPath(wedge);
  }
  // The hub; the dial draws the minutes into it (they need not be the level's own).
  p.setPen(QPen(kEdge, 1));
  p.setBrush(kPanel);
  // A start of 0 and a span of 180 degrees give the upper half of a disc of radius 26 about the
  // apex.
  p.drawPie(QRectF(70 - 26, 71 - 26, 52, 52), 0, 180 * 16);
  QFont f("DejaVu Sans");
  f.setPixelSize(8);
  f.setBold(false);
  p.setFont(f);
  p.setPen(kGrey);
  // The 52 px wide box from x 44 is centred on the apex's x of 70.
  p.drawText(QRectF(44, 62, 52, 10), Qt::AlignCenter, QStringLiteral("min"));
  return img;
}

}  // namespace skingen
