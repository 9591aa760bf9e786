#include "Picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Angles.h"
#include "LineTypes.h"

namespace vorn::render {

namespace {

// The shortest digits that read back as v where they are few (the numbers of a file), else
// twelve significant digits: finer than any drawing needs, and the last digits of a sine,
// which may differ between the systems' libraries, stay out of the picture.
void Num(std::string& out, double v) {
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  if (end - buf > 13)
    end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 12).ptr;
  out.append(buf, end);
}

void Pt(std::string& out, TPoint p) {
  Num(out, p.x);
  out += ' ';
  Num(out, p.y);
}

void Colour(std::string& out, int rgb) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '#';
  for (const int shift : {0, 8, 16}) {
    const int c = (rgb >> shift) & 0xFF;
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
}

// One UTF-16 text as XML character data in UTF-8; a character XML cannot hold (a control
// character, a lone surrogate, U+FFFE, U+FFFF) becomes U+FFFD.
void XmlText(std::string& out, std::u16string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    char32_t c = text[k];
    if (c >= 0xD800 && c < 0xDC00 && k + 1 < text.size() && text[k + 1] >= 0xDC00 &&
        text[k + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++k] - 0xDC00);
    } else if ((c < 0x20 && c != '\t') || (c >= 0xD800 && c <= 0xDFFF) || c >= 0xFFFE) {
      c = 0xFFFD;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        continue;
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      default:
        break;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

bool HasAscii(std::u16string_view s, std::u16string_view word) {
  const auto lower = [](char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c; };
  if (s.size() < word.size()) return false;
  for (std::size_t k = 0; k + word.size() <= s.size(); ++k)
    if (std::equal(word.begin(), word.end(), s.begin() + static_cast<std::ptrdiff_t>(k),
                   [&](char16_t w, char16_t c) { return w == lower(c); }))
      return true;
  return false;
}

// The font's family without the host's angle brackets, as a CSS name, then the generic
// family: serif for a Mincho or serif face, sans-serif for every other.
void FontFamily(std::string& out, std::u16string_view font) {
  if (font.size() >= 2 && font.front() == u'<' && font.back() == u'>')
    font = font.substr(1, font.size() - 2);
  if (!font.empty()) {
    out += '\'';
    for (std::size_t k = 0; k < font.size(); ++k) {
      if (font[k] == u'\'' || font[k] == u'\\') out += '\\';
      XmlText(out, font.substr(k, 1));
    }
    out += "',";
  }
  const bool serif =
      font.find(u"明朝") != std::u16string_view::npos ||
      ((HasAscii(font, u"mincho") || HasAscii(font, u"serif") || HasAscii(font, u"times")) &&
       !HasAscii(font, u"sans"));
  out += serif ? "serif" : "sans-serif";
}

// The path of a piece of an ellipse from its start: whole ones as two halves, since one arc
// command cannot close on itself. SVG's sweep flag 1 turns from +x to +y, counter-clockwise
// under the flip of y.
void ArcPath(std::string& out, const TEllipsePiece& p, bool reverse = false) {
  const double sweep = std::min(p.sweep, 360.0);
  const bool ccw = (p.a * p.b > 0) != reverse;
  const auto arc = [&](double to, bool large) {
    out += 'A';
    Num(out, std::fabs(p.a));
    out += ' ';
    Num(out, std::fabs(p.b));
    out += ' ';
    Num(out, p.tilt);
    out += large ? " 1 " : " 0 ";
    out += ccw ? "1 " : "0 ";
    Pt(out, p.At(to));
  };
  const double from = reverse ? p.start + sweep : p.start;
  const double dir = reverse ? -1 : 1;
  if (sweep >= 360) {
    arc(from + dir * 180, false);
    arc(from + dir * 360, false);
  } else {
    arc(from + dir * sweep, sweep > 180);
  }
}

}  // namespace

TView FitView(const TExtents& box, int width, int height) {
  const double px = std::max(width, 1), py = std::max(height, 1);
  double x = box.empty ? 0 : box.minX, y = box.empty ? 0 : box.minY;
  double w = box.Width(), h = box.Height();
  double side = std::max(w, h);
  // A point, or nothing at all, is shown in a square of one unit.
  if (!(side > 0) || !std::isfinite(side)) {
    x -= 0.5 - w / 2;
    y -= 0.5 - h / 2;
    w = h = side = 1;
  }
  const double margin = side / 20;
  x -= margin;
  y -= margin;
  w += 2 * margin;
  h += 2 * margin;
  if (w / h < px / py) {
    const double wide = h * px / py;
    x -= (wide - w) / 2;
    w = wide;
  } else {
    const double high = w * py / px;
    y -= (high - h) / 2;
    h = high;
  }
  return {x, y, w, h, w / px};
}

class TPicture::Sink final : public TShapeSink {
 public:
  Sink(std::string& out, const TView& view, bool black, std::optional<int> colour, double extra)
      : out_(out), view_(view), black_(black), colour_(colour), extra_(extra) {}

  void Segment(TPoint p, TPoint q, const TPen& pen) override {
    out_ += "<path d=\"M";
    Pt(out_, p);
    out_ += 'L';
    Pt(out_, q);
    Stroke(pen);
  }
  void Arc(const TEllipsePiece& piece, const TPen& pen) override {
    out_ += "<path d=\"M";
    Pt(out_, piece.At(piece.start));
    ArcPath(out_, piece);
    Stroke(pen);
  }
  void Polygon(std::span<const TPoint> corners, int rgb) override {
    out_ += "<path d=\"";
    char command = 'M';
    for (const TPoint p : corners) {
      out_ += command;
      Pt(out_, p);
      command = 'L';
    }
    out_ += 'Z';
    Fill(rgb);
  }
  void Sector(const TEllipsePiece& piece, int rgb) override {
    out_ += "<path d=\"M";
    if (!piece.Whole()) {
      Pt(out_, {piece.cx, piece.cy});
      out_ += 'L';
    }
    Pt(out_, piece.At(piece.start));
    ArcPath(out_, piece);
    out_ += 'Z';
    Fill(rgb);
  }
  void Ring(const TEllipsePiece& outer, double inner, int rgb) override {
    const TEllipsePiece in = outer.Scaled(inner);
    out_ += "<path fill-rule=\"evenodd\" d=\"M";
    Pt(out_, outer.At(outer.start));
    ArcPath(out_, outer);
    if (outer.Whole()) {
      out_ += "ZM";
      Pt(out_, in.At(in.start));
      ArcPath(out_, in);
    } else {
      out_ += 'L';
      Pt(out_, in.At(in.start + in.sweep));
      ArcPath(out_, in, true);
    }
    out_ += 'Z';
    Fill(rgb);
  }
  void Text(const TTextShape& t, int rgb) override {
    if (!(t.height > 0)) return;
    // The flip of y is undone within the text, so that it reads upright along its direction.
    out_ += "<text transform=\"matrix(";
    for (const double v : {t.cos, t.sin, t.sin, -t.cos}) {
      Num(out_, v);
      out_ += ' ';
    }
    Pt(out_, t.start);
    out_ += ")\" font-size=\"";
    Num(out_, t.height);
    out_ += "\" font-family=\"";
    FontFamily(out_, t.font);
    if (t.length > 0) {
      out_ += "\" textLength=\"";
      Num(out_, t.length);
      out_ += "\" lengthAdjust=\"spacingAndGlyphs";
    }
    out_ += "\" fill=\"";
    Colour(out_, Shown(rgb));
    out_ += "\">";
    XmlText(out_, t.content);
    out_ += "</text>\n";
  }
  void Dot(TPoint p, int rgb) override {
    out_ += "<circle cx=\"";
    Num(out_, p.x);
    out_ += "\" cy=\"";
    Num(out_, p.y);
    out_ += "\" r=\"";
    Num(out_, (2 + extra_ / 2) * view_.unit);
    Fill(rgb);
  }
  void Mark(TPoint p, double size, double angle, int rgb) override {
    // A cross turned by the mark's angle, four pixels to each side at scale 1.
    const TSinCos turn = SinCosDeg(angle);
    const TTextShape axes{p, turn.cos, turn.sin, 0, 0, {}, {}};
    const double r = 4 * std::fabs(size) * view_.unit;
    out_ += "<path d=\"M";
    Pt(out_, axes.Corner(-r, 0));
    out_ += 'L';
    Pt(out_, axes.Corner(r, 0));
    out_ += 'M';
    Pt(out_, axes.Corner(0, -r));
    out_ += 'L';
    Pt(out_, axes.Corner(0, r));
    Stroke({rgb, 1, 0});
  }
  void Block(TPoint p) override {
    // A square of six pixels about the insertion point, in the colour of the foreground.
    const double r = 3 * view_.unit;
    out_ += "<path d=\"M";
    Pt(out_, {p.x - r, p.y - r});
    out_ += 'h';
    Num(out_, 2 * r);
    out_ += 'v';
    Num(out_, 2 * r);
    out_ += 'h';
    Num(out_, -2 * r);
    out_ += 'Z';
    Stroke({black_ ? 0xFFFFFF : 0, 1, 0});
  }

 private:
  // The colour drawn: the entry's one colour when given; black on a black background white.
  int Shown(int rgb) const {
    if (colour_) return *colour_;
    return black_ && rgb == 0 ? 0xFFFFFF : rgb;
  }
  void Stroke(const TPen& pen) {
    out_ += "\" stroke=\"";
    Colour(out_, Shown(pen.rgb));
    const double px = (pen.wid > 0 ? pen.wid : 1) + extra_;
    if (px != 1) {
      out_ += "\" stroke-width=\"";
      Num(out_, px * view_.unit);
    }
    const std::span<const double> dashes = DashPattern(pen.ltp);
    if (!dashes.empty()) {
      out_ += "\" stroke-dasharray=\"";
      for (std::size_t k = 0; k < dashes.size(); ++k) {
        if (k > 0) out_ += ' ';
        Num(out_, dashes[k] * view_.unit);
      }
    }
    out_ += "\"/>\n";
  }
  void Fill(int rgb) {
    out_ += "\" fill=\"";
    Colour(out_, Shown(rgb));
    out_ += "\"/>\n";
  }

  std::string& out_;
  const TView& view_;
  bool black_;
  std::optional<int> colour_;
  double extra_;
};

TPicture::TPicture(const TExtents& box, const TRenderOptions& options)
    : view_(FitView(box, options.width, options.height)),
      width_(std::max(options.width, 1)),
      height_(std::max(options.height, 1)),
      black_(options.background == TBackground::Black) {}

std::string TPicture::Head() const {
  std::string out;
  // The view's top edge is -(y + h) once y is flipped.
  const double top = -(view_.y + view_.h);
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xml:space=\"preserve\" width=\"";
  out += std::to_string(width_);
  out += "\" height=\"";
  out += std::to_string(height_);
  out += "\" viewBox=\"";
  for (const double v : {view_.x, top, view_.w}) {
    Num(out, v);
    out += ' ';
  }
  Num(out, view_.h);
  out += "\">\n<rect x=\"";
  Num(out, view_.x);
  out += "\" y=\"";
  Num(out, top);
  out += "\" width=\"";
  Num(out, view_.w);
  out += "\" height=\"";
  Num(out, view_.h);
  out += black_ ? "\" fill=\"#000000\"/>\n" : "\" fill=\"#ffffff\"/>\n";
  out += "<g transform=\"scale(1,-1)\" fill=\"none\" stroke-width=\"";
  Num(out, view_.unit);
  out += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  return out;
}

bool TPicture::Draw(std::string& out, const TJGdata& jg, TEntNo e, std::optional<int> colour,
                    double extra) const {
  Sink sink(out, view_, black_, colour, extra);
  return EntryShapes(jg, e, sink);
}

}  // namespace vorn::render
