// The attributes the next appended entities take.
using System;
using System.Collections;
using System.Collections.Generic;

namespace Vorn {

/// <summary>The attributes the next appended entities take, set as the C++ A_ operations set
/// them (docs/format.md tells what each number means), each under the model's lock.</summary>
public sealed class PendingAttributes {
  readonly Model model;

  internal PendingAttributes(Model model) {
    this.model = model;
  }

  /// <summary>The layer group, 0..15 (A_LGrp).</summary>
  /// <exception cref="ArgumentOutOfRangeException">Another group, which the file cannot carry;
  /// the pending one stays.</exception>
  public void SetLayerGroup(int group) {
    int carried = Carried.Layer(group, "layer groups", nameof(group));
    model.Locked(h => NativeMethods.vorn_a_layer_group(h, carried));
  }

  /// <summary>The layer, 0..15 (A_Lay).</summary>
  /// <exception cref="ArgumentOutOfRangeException">Another layer, which the file cannot carry;
  /// the pending one stays.</exception>
  public void SetLayer(int layer) {
    int carried = Carried.Layer(layer, "layers", nameof(layer));
    model.Locked(h => NativeMethods.vorn_a_layer(h, carried));
  }

  /// <summary>The pen colour (A_Col).</summary>
  public void SetColour(int colour, NumberMode mode) {
    model.Locked(h => NativeMethods.vorn_a_colour(h, colour, (int)mode));
  }

  /// <summary>The line type (A_Ltp).</summary>
  public void SetLineType(int lineType, NumberMode mode) {
    model.Locked(h => NativeMethods.vorn_a_line_type(h, lineType, (int)mode));
  }

  /// <summary>The line width (A_Wid).</summary>
  public void SetWidth(int width) {
    model.Locked(h => NativeMethods.vorn_a_width(h, width));
  }

  /// <summary>The text size kind, and for kind 0 the free size (A_Mjs).</summary>
  public void SetTextSize(int sizeKind, double width, double height, double spacing, int colour,
                          NumberMode mode) {
    model.Locked(h => NativeMethods.vorn_a_text_size(h, sizeKind, width, height, spacing, colour,
                                                     (int)mode));
  }

  /// <summary>The base point of texts (A_Mbs).</summary>
  public void SetBasePoint(int basePoint) {
    model.Locked(h => NativeMethods.vorn_a_base_point(h, basePoint));
  }

  /// <summary>The font of texts (A_Font).</summary>
  /// <exception cref="ArgumentException">A font with a control character (below U+0020, "\0"
  /// included), which no line of the file can carry; the pending one stays.</exception>
  public void SetFont(string font) {
    string carried = Carried.Text(font, "font", nameof(font));
    model.Locked(h => NativeMethods.vorn_a_font(h, carried));
  }

  /// <summary>The point colour (A_PCol).</summary>
  public void SetPointColour(int colour, NumberMode mode) {
    model.Locked(h => NativeMethods.vorn_a_point_colour(h, colour, (int)mode));
  }

  /// <summary>The solid colour (A_SCol).</summary>
  public void SetSolidColour(int colour) {
    model.Locked(h => NativeMethods.vorn_a_solid_colour(h, colour));
  }

  /// <summary>The solid colour as red, green and blue (A_SColRGB).</summary>
  public void SetSolidRgb(int red, int green, int blue) {
    model.Locked(h => NativeMethods.vorn_a_solid_rgb(h, red, green, blue));
  }

  /// <summary>The flags, bits 1, 2, 4, 8, 16 for "z1" .. "z5" (A_Attr).</summary>
  public void SetFlags(int flags) {
    model.Locked(h => NativeMethods.vorn_a_flags(h, flags));
  }
}

}
