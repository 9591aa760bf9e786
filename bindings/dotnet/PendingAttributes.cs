// The attributes the next appended entities take.
using System;
using System.Collections;
using System.Collections.Generic;

namespace Vorn {

/// <summary>The attributes the next appended entities take, set as the C++ A_ operations set
/// them (docs/format.md tells what each number means).</summary>
public sealed class PendingAttributes {
  readonly Model model;

  internal PendingAttributes(Model model) {
    this.model = model;
  }

  /// <summary>The layer group, 0..15 (A_LGrp).</summary>
  /// <exception cref="ArgumentOutOfRangeException">Another group, which the file cannot carry;
  /// the pending one stays.</exception>
  public void SetLayerGroup(int group) {
    model.Check(NativeMethods.vorn_a_layer_group(
        model.H, Carried.Layer(group, "layer groups", nameof(group))));
  }

  /// <summary>The layer, 0..15 (A_Lay).</summary>
  /// <exception cref="ArgumentOutOfRangeException">Another layer, which the file cannot carry;
  /// the pending one stays.</exception>
  public void SetLayer(int layer) {
    model.Check(NativeMethods.vorn_a_layer(model.H, Carried.Layer(layer, "layers", nameof(layer))));
  }

  /// <summary>The pen colour (A_Col).</summary>
  public void SetColour(int colour, NumberMode mode) {
    model.Check(NativeMethods.vorn_a_colour(model.H, colour, (int)mode));
  }

  /// <summary>The line type (A_Ltp).</summary>
  public void SetLineType(int lineType, NumberMode mode) {
    model.Check(NativeMethods.vorn_a_line_type(model.H, lineType, (int)mode));
  }

  /// <summary>The line width (A_Wid).</summary>
  public void SetWidth(int width) {
    model.Check(NativeMethods.vorn_a_width(model.H, width));
  }

  /// <summary>The text size kind, and for kind 0 the free size (A_Mjs).</summary>
  public void SetTextSize(int sizeKind, double width, double height, double spacing, int colour,
                          NumberMode mode) {
    model.Check(NativeMethods.vorn_a_text_size(model.H, sizeKind, width, height, spacing, colour,
                                               (int)mode));
  }

  /// <summary>The base point of texts (A_Mbs).</summary>
  public void SetBasePoint(int basePoint) {
    model.Check(NativeMethods.vorn_a_base_point(model.H, basePoint));
  }

  /// <summary>The font of texts (A_Font).</summary>
  /// <exception cref="ArgumentException">A font with a control character (below U+0020, "\0"
  /// included), which no line of the file can carry; the pending one stays.</exception>
  public void SetFont(string font) {
    model.Check(NativeMethods.vorn_a_font(model.H, Carried.Text(font, "font", nameof(font))));
  }

  /// <summary>The point colour (A_PCol).</summary>
  public void SetPointColour(int colour, NumberMode mode) {
    model.Check(NativeMethods.vorn_a_point_colour(model.H, colour, (int)mode));
  }

  /// <summary>The solid colour (A_SCol).</summary>
  public void SetSolidColour(int colour) {
    model.Check(NativeMethods.vorn_a_solid_colour(model.H, colour));
  }

  /// <summary>The solid colour as red, green and blue (A_SColRGB).</summary>
  public void SetSolidRgb(int red, int green, int blue) {
    model.Check(NativeMethods.vorn_a_solid_rgb(model.H, red, green, blue));
  }

  /// <summary>The flags, bits 1, 2, 4, 8, 16 for "z1" .. "z5" (A_Attr).</summary>
  public void SetFlags(int flags) {
    model.Check(NativeMethods.vorn_a_flags(model.H, flags));
  }
}

}
