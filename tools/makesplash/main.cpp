// Draws the splash picture shown for three seconds at start-up: a corner
// of a wooden board with a few stones, and the program's name.
//
//   QT_QPA_PLATFORM=offscreen makesplash <output file.png>
#include "platform/safefile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

namespace {

constexpr int width = 636;
constexpr int height = 392;

void stone(QPainter& painter, QPointF centre, double radius, bool black) {
  // The gradient's centre sits up and left of the stone by 0.35 of its radius, so the highlight
  // falls there; the 1.3 radius makes the outer colour lie just beyond the rim.
  QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
  if (black) {
    shade.setColorAt(0, QColor(110, 110, 110));
    shade.setColorAt(0.5, QColor(30, 30, 30));
    shade.setColorAt(1, QColor(5, 5, 5));
  } else {
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(0.7, QColor(225, 225, 218));
    shade.setColorAt(1, QColor(170, 170, 160));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 60));
  // A translucent disc offset down and right is drawn first, as the stone's shadow.
  painter.drawEllipse(centre + QPointF(2.5, 3), radius, radius);
  painter.setBrush(shade);
  painter.drawEllipse(centre, radius, radius);
}

}  // namespace

int main(int argc, char** argv) {
  // Created before the argument check because QFont and text drawing need a GUI application.
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: makesplash <output file.png>\n");
    return 2;
  }
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient wood(0, 0, width, height);
  wood.setColorAt(0, QColor(0xFC, 0xBC, 0x68));
  wood.setColorAt(1, QColor(0xE8, 0xA8, 0x40));
  painter.fillRect(image.rect(), wood);
  painter.setPen(QPen(QColor(200, 140, 60, 70), 1.5));
  for (int y = 6; y < height; y += 11) {
    // The far end of each grain line tilts by 9 px in a cycle of three: y = 6 gives -9, y = 17
    // gives 0, y = 28 gives +9.
    painter.drawLine(QPointF(0, y), QPointF(width, y + 9.0 * ((y / 11) % 3 - 1)));
  }

  // A corner of the board: lines, a star point and a small opening.
  const double spacing = 34;
  const QPointF corner(40, 40);
  painter.setPen(QPen(QColor(40, 25, 10), 1.6));
  // Ten lines each way, nine spacings long: the grid runs from 40 to 346 px.
  for (int i = 0; i < 10; ++i) {
    painter.drawLine(corner + QPointF(0, i * spacing), corner + QPointF(9 * spacing, i * spacing));
    painter.drawLine(corner + QPointF(i * spacing, 0), corner + QPointF(i * spacing, 9 * spacing));
  }
  painter.setBrush(QColor(40, 25, 10));
  painter.drawEllipse(corner + QPointF(3 * spacing, 3 * spacing), 4, 4);
  const struct {
    int x, y;
    bool black;
  } stones[] = {{3, 3, true}, {2, 5, false}, {5, 2, true}, {2, 2, false}, {3, 2, true},
                {2, 3, false}, {1, 4, true}, {6, 5, false}, {4, 6, true}};
  for (const auto& s : stones) {
    // A radius of 0.47 of the spacing, about 16 px, leaves neighbouring stones nearly touching.
    stone(painter, corner + QPointF(s.x * spacing, s.y * spacing), spacing * 0.47, s.black);
  }

  painter.setPen(QColor(45, 25, 5));
  QFont title = painter.font();
  title.setPixelSize(40);
  title.setBold(true);
  painter.setFont(title);
  // The text box runs from x = 365 to 631, right of the grid's 346 px edge.
  painter.drawText(QRectF(365, 120, 266, 70), Qt::AlignCenter, QStringLiteral("The Brovan"));
  QFont subtitle = painter.font();
  subtitle.setPixelSize(20);
  subtitle.setBold(false);
  painter.setFont(subtitle);
  painter.drawText(QRectF(365, 195, 266, 60), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Play, learn and study the game of Go"));
  // Ends painting before the image is encoded.
  painter.end();

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Encoded into memory so writefilesafely receives the whole file at once.
  if (!image.save(&buffer, "PNG")) {
    std::fprintf(stderr, "makesplash: can't encode the picture\n");
    return 1;
  }
  std::string error;
  if (!platform::writefilesafely(argv[1], std::string_view(png.constData(), png.size()), &error)) {
    std::fprintf(stderr, "makesplash: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
