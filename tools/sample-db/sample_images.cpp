/*
 * Draws nine small diagrams with QPainter and returns each as JPEG bytes paired with a subject
 * string. DrawSampleImages walks a table of subject and drawing function; Jpeg makes a kWidth by
 * kHeight image, lets the function paint it, finishes the painter and saves the image to an
 * in-memory buffer. The drawing helpers share the fixed canvas size and kInk, and every scene ends
 * with Caption, which paints a band across the bottom 40 pixels. Pen, brush and font are painter
 * state that each helper sets and leaves behind, so any step that relies on them sets them again
 * first.
 */
#include "sample_images.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <functional>
#include <stdexcept>

namespace folivane::sample_db {

namespace {

// Every coordinate in the scenes below is laid out for this 480 by 300 canvas.
constexpr int kWidth = 480;
constexpr int kHeight = 300;

// The same blue as the style sheet's headings and the caption band.
const QColor kInk(0x1f, 0x3d, 0x7a);

void Background(QPainter& p, QColor top, QColor bottom) {
    // The gradient runs straight down from y = 0 to kHeight, so top is the colour at the upper
    // edge.
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, kWidth, kHeight, g);
}

void Caption(QPainter& p, const QString& text) {
    // Alpha 220 of 255 lets the scene show faintly through the band.
    p.fillRect(0, kHeight - 40, kWidth, 40, QColor(0x1f, 0x3d, 0x7a, 220));
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Sans", 15, QFont::Bold));
    p.drawText(QRect(0, kHeight - 40, kWidth, 40), Qt::AlignCenter, text);
}

// Leaves the brush set to fill, so later shapes are filled with it unless the brush is set again.
void Box(QPainter& p, const QRectF& r, QColor fill, const QString& text, int pointSize = 11) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(kInk);
    p.setFont(QFont("DejaVu Sans", pointSize, QFont::Bold));
    p.drawText(r, Qt::AlignCenter, text);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kInk, 2));
    p.drawLine(from, to);
    const qreal angle = qAtan2(to.y() - from.y(), to.x() - from.x());
    // The two barb points lie 10 pixels back from the tip, at 0.4 radians either side of the
    // line's direction; the triangle they form with the tip is filled with kInk, which stays the
    // brush afterwards.
    const QPointF a = to - QPointF(qCos(angle - 0.4) * 10, qSin(angle - 0.4) * 10);
    const QPointF b = to - QPointF(qCos(angle + 0.4) * 10, qSin(angle + 0.4) * 10);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({to, a, b}));
}

void Computer(QPainter& p) {
    Background(p, QColor(0xe8, 0xf0, 0xfb), QColor(0xb8, 0xcc, 0xea));
    // Input's right edge (140), CPU's edges (185, 295) and Output's left edge (340) are where the
    // arrows at y = 90 start and end; CPU's bottom (130) and Memory's top (170) bound the two
    // vertical arrows, which point opposite ways.
    const QRectF input(30, 60, 110, 60), cpu(185, 50, 110, 80), output(340, 60, 110, 60), memory(185, 170, 110, 60);
    Box(p, input, QColor(0xff, 0xf3, 0xc4), "Input");
    Box(p, cpu, QColor(0xc8, 0xe6, 0xc9), "CPU");
    Box(p, output, QColor(0xff, 0xf3, 0xc4), "Output");
    Box(p, memory, QColor(0xf8, 0xd7, 0xda), "Memory");
    Arrow(p, {140, 90}, {185, 90});
    Arrow(p, {295, 90}, {340, 90});
    Arrow(p, {230, 130}, {230, 170});
    Arrow(p, {250, 170}, {250, 130});
    Caption(p, "computer");
}

void Network(QPainter& p) {
    Background(p, QColor(0xf0, 0xf7, 0xee), QColor(0xbf, 0xdf, 0xc0));
    const QPointF hub(kWidth / 2.0, 125);
    QList<QPointF> nodes;
    for (int i = 0; i < 7; ++i) {
        // Seven nodes evenly spaced on an ellipse of radii 170 and 95 around the hub; starting at
        // minus half pi puts node A at the top, at y = 125 - 95 = 30.
        const qreal a = 2 * M_PI * i / 7 - M_PI / 2;
        nodes.append(hub + QPointF(qCos(a) * 170, qSin(a) * 95));
    }
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2));
    for (int i = 0; i < nodes.size(); ++i) {
        p.drawLine(hub, nodes[i]);
        // The modulo joins the last node back to the first, closing the ring.
        p.drawLine(nodes[i], nodes[(i + 1) % nodes.size()]);
    }
    p.setFont(QFont("DejaVu Sans", 10, QFont::Bold));
    for (int i = 0; i < nodes.size(); ++i) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(0xff, 0xff, 0xff));
        p.drawEllipse(nodes[i], 18, 18);
        p.drawText(QRectF(nodes[i] - QPointF(18, 18), QSizeF(36, 36)), Qt::AlignCenter, QString(QChar('A' + i)));
    }
    // Drawn last so the router box covers the spokes where they meet at the hub.
    Box(p, QRectF(hub - QPointF(34, 18), QSizeF(68, 36)), QColor(0xc8, 0xe6, 0xc9), "router");
    Caption(p, "network");
}

void Compiler(QPainter& p) {
    Background(p, QColor(0xfd, 0xf6, 0xe3), QColor(0xee, 0xd9, 0xb0));
    const QStringList stages = {"source", "lexer", "parser", "optimiser", "code"};
    const qreal w = 78, gap = 16, y = 100;
    for (int i = 0; i < stages.size(); ++i) {
        // Boxes stand 94 pixels apart; the fifth spans 388 to 466, inside the 480-pixel width.
        const QRectF r(12 + i * (w + gap), y, w, 54);
        Box(p, r, i == 0 || i == stages.size() - 1 ? QColor(0xff, 0xff, 0xff) : QColor(0xd1, 0xe4, 0xf6), stages[i], 9);
        // The first box gets no arrow; each later arrow crosses the gap from the previous box's
        // right edge.
        if (i) Arrow(p, {r.left() - gap, y + 27}, {r.left(), y + 27});
    }
    p.setPen(kInk);
    p.setFont(QFont("DejaVu Sans Mono", 10));
    p.drawText(QRectF(12, 175, kWidth - 24, 60), Qt::AlignCenter, "x = a + b * 2;\n->  MUL r1, b, 2 ; ADD x, a, r1");
    Caption(p, "compiler");
}

void Database(QPainter& p) {
    Background(p, QColor(0xf3, 0xed, 0xf7), QColor(0xd5, 0xc4, 0xe1));
    // A cylinder: body, then the top ellipse over it.
    const QRectF body(40, 60, 140, 150);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xb3, 0x9d, 0xdb));
    p.drawRect(QRectF(body.left(), body.top() + 15, body.width(), body.height() - 15));
    p.drawEllipse(QRectF(body.left(), body.bottom() - 15, body.width(), 30));
    p.setPen(Qt::NoPen);
    // A rectangle with no pen, inset by one pixel, covers the upper half of the bottom ellipse's
    // outline, leaving only its lower curve as the cylinder's base; the side lines it paints over
    // are drawn again below.
    p.drawRect(QRectF(body.left() + 1, body.top() + 15, body.width() - 2, body.height() - 15));
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xd1, 0xc4, 0xe9));
    p.drawEllipse(QRectF(body.left(), body.top(), body.width(), 30));
    p.drawLine(QPointF(body.left(), body.top() + 15), QPointF(body.left(), body.bottom()));
    p.drawLine(QPointF(body.right(), body.top() + 15), QPointF(body.right(), body.bottom()));

    // A small table of rows.
    const QStringList cells = {"id", "name", "year", "1", "Ada", "1843", "2", "Lisp", "1958", "3", "Unix", "1969"};
    p.setFont(QFont("DejaVu Sans", 10));
    for (int i = 0; i < cells.size(); ++i) {
        // Three cells to a row, 70 by 34 pixels from (230, 70); the twelve cells make four rows,
        // the first being the shaded header.
        const QRectF cell(230 + (i % 3) * 70, 70 + (i / 3) * 34, 70, 34);
        p.setBrush(i < 3 ? QColor(0xb3, 0x9d, 0xdb) : QColor(0xff, 0xff, 0xff));
        p.setPen(QPen(kInk, 1));
        p.drawRect(cell);
        p.drawText(cell, Qt::AlignCenter, cells[i]);
    }
    Caption(p, "database");
}

void Keyboard(QPainter& p) {
    Background(p, QColor(0xee, 0xee, 0xee), QColor(0xc0, 0xc0, 0xc0));
    const QStringList rows = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    p.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            // Each row starts 14 pixels further right than the one above, with keys 44 pixels
            // apart; the ten-key top row ends at 458.
            const QRectF key(22 + r * 14 + c * 44, 30 + r * 48, 40, 42);
            p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
            p.setBrush(QColor(0xfa, 0xfa, 0xfa));
            p.drawRoundedRect(key, 5, 5);
            p.setPen(QColor(0x30, 0x30, 0x30));
            p.drawText(key, Qt::AlignCenter, rows[r].mid(c, 1));
        }
    }
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    // The wide key under the rows stands for the space bar.
    p.drawRoundedRect(QRectF(120, 222, 240, 30), 5, 5);
    Caption(p, "keyboard");
}

void Algorithm(QPainter& p) {
    Background(p, QColor(0xe6, 0xf4, 0xf1), QColor(0xb2, 0xdf, 0xdb));
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(QRectF(40, 20, 110, 40));
    p.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
    p.drawText(QRectF(40, 20, 110, 40), Qt::AlignCenter, "start");
    Arrow(p, {95, 60}, {95, 95});
    // The diamond spans x 25 to 165 and y 95 to 175; its right corner leads to the "yes" box and
    // its bottom corner down to "stop".
    const QPolygonF diamond({QPointF(95, 95), QPointF(165, 135), QPointF(95, 175), QPointF(25, 135)});
    p.setBrush(QColor(0xff, 0xf3, 0xc4));
    p.drawPolygon(diamond);
    p.drawText(QRectF(25, 95, 140, 80), Qt::AlignCenter, "n > 1 ?");
    Box(p, QRectF(250, 110, 150, 50), QColor(0xc8, 0xe6, 0xc9), "n = n / 2");
    Arrow(p, {165, 135}, {250, 135});
    p.drawText(QRectF(180, 112, 60, 20), Qt::AlignCenter, "yes");
    // The loop back to the test.
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    // Runs from the top of the "n = n / 2" box up and left onto the line from "start", closing the
    // loop above the test without an arrowhead.
    p.drawPolyline(QPolygonF({QPointF(325, 110), QPointF(325, 80), QPointF(95, 80)}));
    Arrow(p, {95, 175}, {95, 210});
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(QRectF(40, 210, 110, 40));
    p.drawText(QRectF(40, 210, 110, 40), Qt::AlignCenter, "stop");
    p.drawText(QRectF(100, 180, 40, 20), Qt::AlignCenter, "no");
    Caption(p, "algorithm");
}

void OperatingSystem(QPainter& p) {
    Background(p, QColor(0xfb, 0xe9, 0xe7), QColor(0xf4, 0xc7, 0xc0));
    const QStringList layers = {"applications", "shell and libraries", "kernel", "hardware"};
    const QColor fills[] = {QColor(0xff, 0xff, 0xff), QColor(0xd1, 0xe4, 0xf6), QColor(0xc8, 0xe6, 0xc9), QColor(0xe0, 0xe0, 0xe0)};
    // Each layer is indented 15 pixels and narrowed by 30, so every box stays centred on x = 240,
    // and sits 56 pixels below the one above.
    for (int i = 0; i < layers.size(); ++i) Box(p, QRectF(60 + i * 15, 20 + i * 56, 360 - i * 30, 48), fills[i], layers[i]);
    Caption(p, "operating system");
}

void TitleBanner(QPainter& p) {
    QLinearGradient g(0, 0, kWidth, kHeight);
    g.setColorAt(0, QColor(0x1f, 0x3d, 0x7a));
    g.setColorAt(1, QColor(0x5f, 0xa8, 0xd3));
    p.fillRect(0, 0, kWidth, kHeight, g);
    // Alpha 60 keeps the letter grid faint behind the heading; 26 letters at 9 per row fill three
    // rows.
    p.setPen(QColor(255, 255, 255, 60));
    p.setFont(QFont("DejaVu Serif", 26, QFont::Bold));
    for (int i = 0; i < 26; ++i) p.drawText(QPointF(20 + (i % 9) * 52, 60 + (i / 9) * 70), QString(QChar('A' + i)));
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Serif", 48, QFont::Bold));
    p.drawText(QRect(0, 40, kWidth, 180), Qt::AlignCenter, "A \u2013 Z");
    Caption(p, "Title Index");
}

void SubjectBanner(QPainter& p) {
    Background(p, QColor(0xf7, 0xf7, 0xf2), QColor(0xdd, 0xdd, 0xcc));
    const QStringList subjects = {"language", "networking", "programming", "jargon", "hardware", "security",
                                  "standard", "tool", "storage"};
    const QColor tints[] = {QColor(0xd1, 0xe4, 0xf6), QColor(0xc8, 0xe6, 0xc9), QColor(0xff, 0xf3, 0xc4)};
    for (int i = 0; i < subjects.size(); ++i)
        Box(p, QRectF(20 + (i % 3) * 150, 25 + (i / 3) * 72, 140, 56), tints[(i + i / 3) % 3], subjects[i]);
    Caption(p, "Subject Index");
}

std::string Jpeg(const std::function<void(QPainter&)>& draw) {
    // RGB32 has no alpha channel, and the white fill is the base under each scene.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in this block so its painting is finished before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 85; Qt writes JPEG only through its image format plugin, and a failed save throws
    // instead of returning empty bytes.
    if (!image.save(&buffer, "JPG", 85)) throw std::runtime_error("Qt cannot write JPEG (is the qjpeg plugin installed?)");
    return bytes.toStdString();
}

}  // namespace

std::vector<SampleImage> DrawSampleImages() {
    // The position in this table becomes the image's number in the returned vector, and the
    // subject string is the key the image is looked up by.
    const std::pair<const char*, void (*)(QPainter&)> drawings[] = {
        {"computer", Computer}, {"network", Network},   {"compiler", Compiler},
        {"database", Database}, {"keyboard", Keyboard}, {"algorithm", Algorithm},
        {"operating system", OperatingSystem}, {"Title Index", TitleBanner}, {"Subject Index", SubjectBanner},
    };
    std::vector<SampleImage> images;
    for (const auto& [subject, draw] : drawings) images.push_back({subject, Jpeg(draw)});
    return images;
}

}  // namespace folivane::sample_db
