// The rule by which a write-back leaves a record out, one function per record type: the
// loss report counts by them, and the output of stored entities writes nothing, not even an
// attribute line, for a record that one of them leaves out. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>
#include <vorn/Losses.h>

#include <optional>

#include "Rules.h"

namespace vorn::leftout {

using rules::Finite;

// A record the writer refuses broke its shape rule, unless a number of it is not finite.
inline std::optional<TLeftOut> Broken(bool shaped, bool finite, TLeftOut shape) {
  if (shaped) return std::nullopt;
  return finite ? shape : TLeftOut::NonFinite;
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntLine& r) {
  return Broken(rules::LineShape(r.x1, r.y1, r.x2, r.y2), Finite(r.x1, r.y1, r.x2, r.y2),
                TLeftOut::LineShape);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntCircle& r) {
  return Broken(rules::CircleShape(r.cx, r.cy, r.cr), Finite(r.cx, r.cy, r.cr),
                TLeftOut::CircleShape);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntArc& r) {
  return Broken(rules::ArcShape(r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka),
                Finite(r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka), TLeftOut::ArcShape);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntText& r) {
  return Broken(rules::TextShape(r.x1, r.y1, r.x2, r.y2, r.st), Finite(r.x1, r.y1, r.x2, r.y2),
                TLeftOut::TextShape);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntPnt& r) {
  return Broken(rules::PointShape(r.px, r.py), false, TLeftOut::NonFinite);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntMark& r) {
  return Broken(rules::MarkShape(r.px, r.py, r.bai, r.ang), false, TLeftOut::NonFinite);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntDim& r) {
  const TEntLine& l = r.lin;
  const TEntText& t = r.txt;
  return Broken(rules::DimShape(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2, t.st),
                Finite(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2), TLeftOut::DimShape);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntBlk&) {
  return TLeftOut::BlockReference;
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntSld2& r) {
  return Broken(rules::Solid2Shape(r.x1, r.y1, r.x2, r.y2), Finite(r.x1, r.y1, r.x2, r.y2),
                TLeftOut::Solid2Shape);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntSld3& r) {
  return Broken(rules::Solid3Shape(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3),
                Finite(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3), TLeftOut::Solid3Shape);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntSld4& r) {
  return Broken(rules::Solid4Shape(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4),
                Finite(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4), TLeftOut::Solid4Shape);
}

inline std::optional<TLeftOut> Rule(EntKind kind, const TEntSldC& r) {
  const bool finite = Finite(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da);
  if (kind == kSolidE)
    return Broken(rules::SolidEShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl), finite,
                  TLeftOut::SolidEShape);
  return Broken(rules::SolidCShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl), finite,
                TLeftOut::SolidCShape);
}

inline std::optional<TLeftOut> Rule(EntKind, const TEntSldD& r) {
  return Broken(rules::RingShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri),
                Finite(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri), TLeftOut::RingShape);
}

}  // namespace vorn::leftout
