#include "table/look/gif_writer.h"

#include <gif_lib.h>

#include <QColor>
#include <QIODevice>
#include <QRect>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <unordered_map>

namespace klondar::gif {
namespace {

// The colour index left free for transparent pixels when a frame has any.
constexpr int kTransparentIndex = 255;

QString GifFailure(const char* step, int code) {
  const char* text = GifErrorString(code);
  return QString("%1 failed: %2").arg(step, text != nullptr ? text : "unknown giflib error");
}

// The frames reduced to one palette: a colour index per pixel, frame after frame.
struct Indexed {
  std::vector<GifByteType> pixels;
  std::array<GifColorType, 256> palette{};
  bool transparent = false;
};

// A 4 x 4 ordered-dither threshold, fixed on the picture so that still parts do not flicker.
int DitherOffset(int x, int y) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // About one palette step of the soft grounds either way.
  return (kBayer[y % 4][x % 4] * 2 - 15) * 3 / 8;
}

QString Reduce(const std::vector<Frame>& frames, const QColor& matte, Indexed& out) {
  std::vector<GifByteType> red, green, blue;
  std::vector<int> dither;
  std::vector<bool> opaque;
  for (const Frame& frame : frames) {
    const QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const int a = qAlpha(line[x]);
        opaque.push_back(a >= 128);
        if (a < 128) continue;
        const auto over = [a](int c, int m) {
          return static_cast<GifByteType>((c * a + m * (255 - a) + 127) / 255);
        };
        red.push_back(over(qRed(line[x]), matte.red()));
        green.push_back(over(qGreen(line[x]), matte.green()));
        blue.push_back(over(qBlue(line[x]), matte.blue()));
        dither.push_back(DitherOffset(x, y));
      }
    }
  }
  if (red.empty()) return "no frame has a visible pixel";
  out.transparent = red.size() != opaque.size();
  int colours = out.transparent ? kTransparentIndex : 256;
  // giflib's median cut picks the palette (its own mapping, boxes of 5-bit colours, is not
  // used: it bands soft gradients and can give a small detail a neighbour's hue).
  std::vector<GifByteType> boxes(red.size());
  if (GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &colours, red.data(), green.data(),
                        blue.data(), boxes.data(), out.palette.data()) != GIF_OK) {
    return "GifQuantizeBuffer failed: cannot reduce the colours";
  }
  if (out.transparent) {
    out.palette[kTransparentIndex] = {static_cast<GifByteType>(matte.red()),
                                      static_cast<GifByteType>(matte.green()),
                                      static_cast<GifByteType>(matte.blue())};
  }
  // Each pixel, dithered, takes the nearest palette colour.
  std::unordered_map<QRgb, GifByteType> nearest;
  const auto closest = [&](std::size_t i) {
    const auto shifted = [&](GifByteType c) { return std::clamp(c + dither[i], 0, 255); };
    const int r = shifted(red[i]), g = shifted(green[i]), b = shifted(blue[i]);
    const QRgb key = qRgb(r, g, b);
    if (const auto it = nearest.find(key); it != nearest.end()) return it->second;
    int best = 0;
    long bestDistance = -1;
    for (int c = 0; c < colours; ++c) {
      const GifColorType& entry = out.palette[static_cast<std::size_t>(c)];
      const long dr = entry.Red - r, dg = entry.Green - g, db = entry.Blue - b;
      const long distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
      if (bestDistance < 0 || distance < bestDistance) {
        best = c;
        bestDistance = distance;
      }
    }
    return nearest[key] = static_cast<GifByteType>(best);
  };
  out.pixels.resize(opaque.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    out.pixels[i] = opaque[i] ? closest(next++) : static_cast<GifByteType>(kTransparentIndex);
  }
  return {};
}

// A giflib output into a device. Closing is part of writing, so a failed close is reported
// too.
class GifOutput {
 public:
  explicit GifOutput(QIODevice& device) : device_(device) {
    int error = 0;
    gif_ = EGifOpen(&device_, &Write, &error);
    if (gif_ == nullptr) failure_ = GifFailure("EGifOpen", error);
  }
  ~GifOutput() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  }
  GifOutput(const GifOutput&) = delete;
  GifOutput& operator=(const GifOutput&) = delete;

  GifFileType* Gif() const { return gif_; }
  const QString& Failure() const { return failure_; }
  void Fail(const QString& why) { failure_ = why; }
  // Records the step's failure; true when it succeeded.
  bool Check(int result, const char* step) {
    if (result == GIF_OK) return true;
    failure_ = GifFailure(step, gif_->Error);
    return false;
  }
  bool Close() {
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (result != GIF_OK) {
      failure_ = GifFailure("EGifCloseFile", error);
      return false;
    }
    return true;
  }

 private:
  static int Write(GifFileType* gif, const GifByteType* data, int length) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return static_cast<int>(device->write(reinterpret_cast<const char*>(data), length));
  }

  QIODevice& device_;
  GifFileType* gif_ = nullptr;
  QString failure_;
};

// The NETSCAPE2.0 application block with a loop count of 0: repeat forever.
bool PutLoopForever(GifOutput& out) {
  static const char kApplication[] = "NETSCAPE2.0";
  static const GifByteType kLoop[3] = {1, 0, 0};
  GifFileType* gif = out.Gif();
  return out.Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE),
                   "EGifPutExtensionLeader") &&
         out.Check(EGifPutExtensionBlock(gif, 11, kApplication), "EGifPutExtensionBlock") &&
         out.Check(EGifPutExtensionBlock(gif, 3, kLoop), "EGifPutExtensionBlock") &&
         out.Check(EGifPutExtensionTrailer(gif), "EGifPutExtensionTrailer");
}

// One frame's graphics control block and image descriptor; its lines follow. disposal says
// what becomes of the frame when the next one is drawn.
bool PutFrameHeader(GifOutput& out, const QRect& rect, int delayMs, bool transparent, int disposal,
                    const ColorMapObject* localMap) {
  GraphicsControlBlock control{};
  control.DisposalMode = disposal;
  control.UserInputFlag = false;
  control.DelayTime = (delayMs + 5) / 10;
  control.TransparentColor = transparent ? kTransparentIndex : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
  GifFileType* gif = out.Gif();
  return out.Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension),
                   "EGifPutExtension") &&
         out.Check(EGifPutImageDesc(gif, rect.x(), rect.y(), rect.width(), rect.height(), false,
                                    localMap),
                   "EGifPutImageDesc");
}

bool PutLines(GifOutput& out, GifByteType* pixels, int width, int height) {
  for (int y = 0; y < height; ++y) {
    if (!out.Check(EGifPutLine(out.Gif(), pixels + static_cast<std::size_t>(y) * width, width),
                   "EGifPutLine")) {
      return false;
    }
  }
  return true;
}

// The smallest rectangle holding every pixel where the two pictures differ; a single pixel
// when they are the same, so that the frame still carries its delay.
QRect ChangedRect(const QImage& before, const QImage& after) {
  int top = -1, bottom = -1, left = after.width(), right = -1;
  for (int y = 0; y < after.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    int x = 0;
    while (x < after.width() && a[x] == b[x]) ++x;
    if (x == after.width()) continue;
    int last = after.width() - 1;
    while (a[last] == b[last]) --last;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, x);
    right = std::max(right, last);
  }
  if (top < 0) return QRect(0, 0, 1, 1);
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

class GifStream::Output : public GifOutput {
 public:
  using GifOutput::GifOutput;
  bool started = false;
};

GifStream::GifStream(QIODevice& device) : out_(std::make_unique<Output>(device)) {}

GifStream::~GifStream() = default;

const QString& GifStream::Failure() const { return out_->Failure(); }

bool GifStream::Add(const QImage& image, int delayMs) {
  if (!Failure().isEmpty() || out_->Gif() == nullptr) return false;
  const QImage frame = image.convertToFormat(QImage::Format_RGB32);
  if (frame.isNull()) {
    out_->Fail("an empty frame");
    return false;
  }
  if (!out_->started) {
    EGifSetGifVersion(out_->Gif(), true);
    if (!out_->Check(EGifPutScreenDesc(out_->Gif(), frame.width(), frame.height(), 8, 0, nullptr),
                     "EGifPutScreenDesc") ||
        !PutLoopForever(*out_)) {
      return false;
    }
    out_->started = true;
  } else if (frame.size() != previous_.size()) {
    out_->Fail("the frames differ in size");
    return false;
  }
  const QRect rect = previous_.isNull() ? frame.rect() : ChangedRect(previous_, frame);
  // Inside the rectangle, a pixel as it was stays transparent over the frame before: long
  // runs of one index, which the compression packs tightly, and a palette for what changed.
  const auto count = static_cast<std::size_t>(rect.width()) * rect.height();
  std::vector<bool> changed(count);
  std::vector<GifByteType> red, green, blue;
  std::size_t i = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    const auto* before =
        previous_.isNull() ? nullptr : reinterpret_cast<const QRgb*>(previous_.constScanLine(y));
    for (int x = rect.left(); x <= rect.right(); ++x, ++i) {
      changed[i] = before == nullptr || before[x] != line[x];
      if (!changed[i]) continue;
      red.push_back(static_cast<GifByteType>(qRed(line[x])));
      green.push_back(static_cast<GifByteType>(qGreen(line[x])));
      blue.push_back(static_cast<GifByteType>(qBlue(line[x])));
    }
  }
  const bool transparent = red.size() < count;
  if (red.empty()) {
    // The same picture again: one transparent pixel carries the delay.
    red.push_back(0);
    green.push_back(0);
    blue.push_back(0);
  }
  // The changed pixels' own palette from giflib's median cut, which also maps them.
  std::array<GifColorType, 256> palette{};
  int colours = transparent ? kTransparentIndex : 256;
  std::vector<GifByteType> mapped(red.size());
  if (GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &colours, red.data(), green.data(),
                        blue.data(), mapped.data(), palette.data()) != GIF_OK) {
    out_->Fail("GifQuantizeBuffer failed: cannot reduce the colours");
    return false;
  }
  std::vector<GifByteType> indices(count, static_cast<GifByteType>(kTransparentIndex));
  std::size_t next = 0;
  for (std::size_t k = 0; k < count; ++k) {
    if (changed[k]) indices[k] = mapped[next++];
  }
  ColorMapObject* map = GifMakeMapObject(256, palette.data());
  if (map == nullptr) {
    out_->Fail("GifMakeMapObject failed: out of memory");
    return false;
  }
  // What the frame leaves stays under the next one.
  const bool ok = PutFrameHeader(*out_, rect, delayMs, transparent, DISPOSE_DO_NOT, map) &&
                  PutLines(*out_, indices.data(), rect.width(), rect.height());
  GifFreeMapObject(map);
  previous_ = frame;
  return ok;
}

bool GifStream::Finish() {
  if (!Failure().isEmpty() || out_->Gif() == nullptr) return false;
  if (!out_->started) {
    out_->Fail("no frames");
    return false;
  }
  return out_->Close();
}

QString WriteLoopingGif(const QString& path, const std::vector<Frame>& frames,
                        const QColor& matte) {
  if (frames.empty()) return "no frames";
  const QSize size = frames.front().image.size();
  for (const Frame& frame : frames) {
    if (frame.image.size() != size) return "the frames differ in size";
  }
  Indexed indexed;
  if (QString failure = Reduce(frames, matte, indexed); !failure.isEmpty()) return failure;

  ColorMapObject* map = GifMakeMapObject(256, indexed.palette.data());
  if (map == nullptr) return "GifMakeMapObject failed: out of memory";
  QString failure;
  {
    // QSaveFile writes a temporary file beside the target and renames it into place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
      GifFreeMapObject(map);
      return "cannot write " + path + ": " + file.errorString();
    }
    GifOutput out(file);
    GifFileType* gif = out.Gif();
    bool ok = gif != nullptr;
    if (ok) {
      EGifSetGifVersion(gif, true);
      ok = out.Check(EGifPutScreenDesc(gif, size.width(), size.height(), 8,
                                       indexed.transparent ? kTransparentIndex : 0, map),
                     "EGifPutScreenDesc") &&
           PutLoopForever(out);
    }
    const std::size_t framePixels = static_cast<std::size_t>(size.width()) * size.height();
    for (std::size_t f = 0; ok && f < frames.size(); ++f) {
      // A transparent frame must not leave the previous one showing through its holes.
      ok = PutFrameHeader(out, QRect(QPoint(0, 0), size), frames[f].delayMs, indexed.transparent,
                          indexed.transparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT, nullptr) &&
           PutLines(out, indexed.pixels.data() + f * framePixels, size.width(), size.height());
    }
    if (ok) ok = out.Close();
    if (ok && !file.commit()) {
      out.Fail("cannot save " + path + ": " + file.errorString());
      ok = false;
    }
    if (!ok) failure = out.Failure();
  }
  GifFreeMapObject(map);
  return failure;
}

}  // namespace klondar::gif
