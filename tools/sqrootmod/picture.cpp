#include "tools/sqrootmod/picture.h"

namespace tools::sqrootmod {

// Both are drawn at their boxes' inner sizes, so that they show one to one;
// the raised exponents are placed by the widths of the letters before them
// in Liberation Sans, the forms' sans-serif face.

const std::string& ExplanationPicture() {  // 357 x 189 pixels
  static const std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="357" height="189" viewBox="0 0 357 189">
<rect width="357" height="189" fill="white"/>
<g font-family="Liberation Sans" font-size="15" font-weight="normal" fill="black">
<text x="10.0" y="22">The program checks whether the whole number A</text>
<text x="10.0" y="41">is a quadratic residue or a quadratic non-residue</text>
<text x="10.0" y="60">of the prime P. If A is a residue, it solves</text>
<text x="107.9" y="88" font-size="17">X</text>
<text x="119.7" y="81" font-size="11">2</text>
<text x="131.1" y="88" font-size="17">≡ A (modulo P),</text>
<text x="10.0" y="116">that is, it finds the two values of X below P</text>
<text x="10.0" y="135">whose square leaves the remainder A when</text>
<text x="10.0" y="154">divided by P: X</text>
<text x="110.5" y="148" font-size="10">2</text>
<text x="120.8" y="154">= A + k·P for a whole k.</text>
</g>
</svg>
)svg";
  return svg;
}

const std::string& SolutionsHeadingPicture() {  // 349 x 29 pixels
  static const std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="349" height="29" viewBox="0 0 349 29">
<rect width="349" height="29" fill="white"/>
<g font-family="Liberation Sans" font-size="15" font-weight="normal" fill="black">
<text x="43.7" y="20">SOLUTIONS OF X</text>
<text x="170.1" y="14" font-size="10">2</text>
<text x="180.3" y="20">≡ A (MODULO P) :</text>
</g>
</svg>
)svg";
  return svg;
}

}  // namespace tools::sqrootmod
