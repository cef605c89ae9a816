// The skeleton-curve input "標準骨格曲線の入力": the strengths of one wall-board or brace
// member at the twelve standard deformation angles, typed into a grid beside the graph of
// the curve. The opener fills the grid, shows the form modally and reads the grid back
// however the form was closed; the form keeps no data of its own.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/static_controls.h"
#include "platform/string_grid.h"

// The points of a skeleton curve: rows 1-12 of the grid.
constexpr int skeleton_curve_points = 12;

class TKokyo1 : public platform::Form {
public:
    TKokyo1();

    platform::Panel HKKPanel1{this, "HKKPanel1"};
    platform::Label Label2{&HKKPanel1, "Label2"};
    platform::Button Button1{&HKKPanel1, "Button1", "グラフ再描画"};
    platform::Button Button2{&HKKPanel1, "Button2", "ｸﾘｱ"};
    platform::Button Button3{&HKKPanel1, "Button3", "マスタから選択"};
    platform::Button Button4{&HKKPanel1, "Button4", "入力終了"};
    platform::Label Label1{&HKKPanel1, "Label1"};
    platform::StringGrid HKKStringGrid1{this, "HKKStringGrid1"};
    platform::Image Image1{this, "Image1"};

    // The grid heads and the twelve angles.
    void FormCreate();
    // Redraws the curve of the grid's strengths.
    void Label1Click();
    // Every strength "0", then the redraw.
    void Button2Click();
    // Chooses a make-up and its curve from the diagnosis masters: the wall-board
    // master while the text input shows its wall boards, the brace master otherwise; then
    // the redraw.
    void Button3Click();
    void Button4Click();

    // The strengths typed in the grid over `strengths`, the ones it was shown with (an empty
    // cell gives 0; one that is no number keeps its strength and shows it again, the user
    // told), and the twelve strengths put into the grid as "%g" texts.
    void read_strengths(float* strengths);
    void show_strengths(const float* strengths);

private:
    void lay_out();
};

extern TKokyo1* Kokyo1;
