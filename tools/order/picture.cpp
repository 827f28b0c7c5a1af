#include "tools/order/picture.h"

namespace tools::order {

// Drawn at the box's inner size (461 x 165 pixels), so that it shows one to
// one; the raised exponents are placed by the widths of the letters before
// them in Liberation Sans, the forms' sans-serif face.
const std::string& ExplanationPicture() {
  static const std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="461" height="165" viewBox="0 0 461 165">
<rect width="461" height="165" fill="white"/>
<g font-family="Liberation Sans" font-size="16" font-weight="normal" fill="black">
<text x="10.0" y="24">The order of A modulo a prime P is the smallest positive</text>
<text x="10.0" y="46">integer R for which A</text>
<text x="159.0" y="40" font-size="11">R</text>
<text x="171.9" y="46">≡ 1 (mod P).</text>
<text x="10.0" y="74">Since A</text>
<text x="65.6" y="68" font-size="11">P−1</text>
<text x="90.5" y="74">≡ 1 (mod P) for 0 &lt; A &lt; P, an order</text>
<text x="10.0" y="96">below P − 1 must be one of the divisors of P − 1.</text>
<text x="10.0" y="124">If the order of A equals P − 1, A is a primitive root</text>
<text x="10.0" y="146">of P: its powers give every remainder from 1 to P − 1.</text>
</g>
</svg>
)svg";
  return svg;
}

}  // namespace tools::order
