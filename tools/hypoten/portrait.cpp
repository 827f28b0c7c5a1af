/*
 * Supplies the portrait for the form as the text of one complete SVG document. PortraitSvg builds
 * the string on its first call and afterwards returns the same one, so the form's definition can
 * use it without reading a file. Within the drawing, gradients and four small shapes are defined
 * first and then placed by reference. What is drawn later covers what came before: backdrop,
 * chest, neck, hair mass, face, curls, beard, and last the moustache and mouth. Moving a group up
 * or down therefore changes what hides what.
 */
#include "tools/hypoten/portrait.h"

namespace tools::hypoten {

// Our own drawing, in grey only: the picture is 214 x 260 pixels, and the box
// shows it from its top left corner at its own size, so the view is the
// 213 x 237 pixels inside the box's border and the foot of the chest is
// clipped, as the box clips it. The light falls from the upper left; curls
// and locks are drawn once in the definitions and placed many times.
const std::string& PortraitSvg() {
  // The raw literal ends at the first bracket, svg and quote in a row, so quotes and # need no
  // escapes, but notes inside must be XML comments. View box and size are both 213 x 237, making
  // one unit one pixel. Ids are case-sensitive: h and k are the lit curl and lock, H and K the
  // shaded ones for the side away from the light. Both are drawn around 0,0, so x and y give a
  // curl's centre: at 78,38 it spans 70.5 to 85.5 across and overlaps its neighbour at 91, which
  // starts at 83.5.
  static const std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="213" height="237" viewBox="0 0 213 237">
<defs>
<linearGradient id="back" x1="0" y1="0" x2="0.3" y2="1">
<stop offset="0" stop-color="#505050"/><stop offset="1" stop-color="#121212"/>
</linearGradient>
<linearGradient id="face" x1="0" y1="0" x2="1" y2="0.15">
<stop offset="0" stop-color="#f0f0f0"/><stop offset="0.45" stop-color="#dcdcdc"/><stop offset="1" stop-color="#7e7e7e"/>
</linearGradient>
<linearGradient id="chest" x1="0" y1="0" x2="1" y2="0.3">
<stop offset="0" stop-color="#e4e4e4"/><stop offset="0.55" stop-color="#b0b0b0"/><stop offset="1" stop-color="#4a4a4a"/>
</linearGradient>
<linearGradient id="neck" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#b8b8b8"/><stop offset="1" stop-color="#4e4e4e"/>
</linearGradient>
<linearGradient id="mass" x1="0" y1="0" x2="1" y2="0.2">
<stop offset="0" stop-color="#a8a8a8"/><stop offset="0.5" stop-color="#8a8a8a"/><stop offset="1" stop-color="#3c3c3c"/>
</linearGradient>
<radialGradient id="lit" cx="0.35" cy="0.3" r="0.75">
<stop offset="0" stop-color="#ececec"/><stop offset="0.65" stop-color="#bcbcbc"/><stop offset="1" stop-color="#767676"/>
</radialGradient>
<radialGradient id="shade" cx="0.35" cy="0.3" r="0.75">
<stop offset="0" stop-color="#b0b0b0"/><stop offset="0.65" stop-color="#868686"/><stop offset="1" stop-color="#484848"/>
</radialGradient>
<!-- a curl of the hair: a rounded lock with a drilled hollow -->
<g id="h"><ellipse rx="7.5" ry="6.5" fill="url(#lit)"/><path d="M-4.5,2.5 C-5.5,-3 1,-5.5 4,-2.5 C6,0 4,3.5 0.5,3 C-2,2.6 -1.5,-0.5 0.5,-0.5" fill="none" stroke="#5e5e5e" stroke-width="1.3" stroke-linecap="round"/></g>
<g id="H"><ellipse rx="7.5" ry="6.5" fill="url(#shade)"/><path d="M-4.5,2.5 C-5.5,-3 1,-5.5 4,-2.5 C6,0 4,3.5 0.5,3 C-2,2.6 -1.5,-0.5 0.5,-0.5" fill="none" stroke="#2c2c2c" stroke-width="1.3" stroke-linecap="round"/></g>
<!-- a lock of the beard: a comma that falls and turns -->
<g id="k"><ellipse rx="6.5" ry="9" fill="url(#lit)"/><path d="M-3.5,-5 C1,-7 5,-3 3,2 C1.5,6 -3,6 -3,2.5 C-3,0 0,-0.5 0.5,1.5" fill="none" stroke="#5a5a5a" stroke-width="1.3" stroke-linecap="round"/></g>
<g id="K"><ellipse rx="6.5" ry="9" fill="url(#shade)"/><path d="M-3.5,-5 C1,-7 5,-3 3,2 C1.5,6 -3,6 -3,2.5 C-3,0 0,-0.5 0.5,1.5" fill="none" stroke="#2a2a2a" stroke-width="1.3" stroke-linecap="round"/></g>
</defs>
<rect width="214" height="260" fill="url(#back)"/>
<!-- chest and shoulders, a cloak thrown over the left shoulder -->
<path d="M4,260 C6,226 28,206 68,198 L148,198 C186,206 208,228 210,260 Z" fill="url(#chest)"/>
<path d="M4,260 C8,228 30,208 72,199 C86,216 96,238 100,260 Z" fill="#d2d2d2"/>
<path d="M18,240 C36,224 58,216 80,218 M12,254 C34,236 62,230 88,236 M36,220 C50,212 64,208 78,208" fill="none" stroke="#7a7a7a" stroke-width="2.4" stroke-linecap="round"/>
<path d="M26,230 C42,219 58,214 76,213 M22,246 C40,234 60,229 82,229" fill="none" stroke="#f4f4f4" stroke-width="1.3" stroke-linecap="round"/>
<path d="M148,198 C178,208 200,230 206,260" fill="none" stroke="#2e2e2e" stroke-width="3"/>
<!-- the neck beneath the beard -->
<path d="M86,150 L84,204 C98,212 120,212 134,202 L132,150 Z" fill="url(#neck)"/>
<path d="M84,204 C98,212 120,212 134,202" fill="none" stroke="#3a3a3a" stroke-width="1.2"/>
<!-- the mass of the hair behind the curls -->
<path d="M56,96 C50,60 70,26 108,24 C146,26 166,60 160,96 L150,100 L66,100 Z" fill="url(#mass)"/>
<!-- the face -->
<path d="M70,84 C70,66 86,60 108,60 C132,60 146,66 146,84 L145,118 C143,140 128,156 108,158 C88,156 73,140 71,118 Z" fill="url(#face)"/>
<path d="M112,88 C122,84 136,86 142,94 L143,110 C140,104 132,102 126,104 C122,100 116,97 112,96 Z" fill="#8e8e8e" opacity="0.55"/>
<path d="M80,94 C86,89 98,89 104,92 L104,97 C98,94 88,94 80,98 Z" fill="#b4b4b4" opacity="0.6"/>
<path d="M138,80 C144,96 144,120 136,140 C142,124 146,100 138,80 Z" fill="#5e5e5e" opacity="0.6"/>
<!-- ears -->
<path d="M72,98 C62,95 61,117 72,121 Z" fill="#c4c4c4" stroke="#6e6e6e" stroke-width="1.1"/>
<path d="M144,98 C154,95 155,117 144,121 Z" fill="#7c7c7c" stroke="#404040" stroke-width="1.1"/>
<!-- brows, eyes, nose, cheeks -->
<path d="M79,91 C87,85 97,85 104,89" fill="none" stroke="#8c8c8c" stroke-width="3.2" stroke-linecap="round"/>
<path d="M112,89 C119,85 130,85 138,91" fill="none" stroke="#666" stroke-width="3.2" stroke-linecap="round"/>
<path d="M82,99 C88,94 97,94 102,99 C96,103 88,103 82,99 Z" fill="#a4a4a4"/>
<path d="M114,99 C120,94 128,94 135,99 C128,103 120,103 114,99 Z" fill="#7e7e7e"/>
<path d="M83,99 C89,96 96,96 101,99" fill="none" stroke="#5c5c5c" stroke-width="1.4"/>
<path d="M115,99 C121,96 127,96 134,99" fill="none" stroke="#424242" stroke-width="1.4"/>
<path d="M84,104 C90,107 96,106 101,103 M115,103 C120,106 127,107 133,104" fill="none" stroke="#9a9a9a" stroke-width="1"/>
<path d="M105,90 L101,122 C103,126 110,127 114,124 L111,90 Z" fill="#eeeeee"/>
<path d="M111,90 L114,124 C117,122 118,119 117,116 Z" fill="#8a8a8a"/>
<path d="M99,122 C102,127 107,128 111,126 C114,128 118,125 117,121" fill="none" stroke="#5a5a5a" stroke-width="1.4" stroke-linecap="round"/>
<path d="M92,76 C100,73 116,73 126,76 M96,82 C104,80 114,80 122,82" fill="none" stroke="#ababab" stroke-width="1"/>
<!-- the hair: rows of curls from the crown down to the brow and the temples -->
<use xlink:href="#H" x="150" y="52"/><use xlink:href="#H" x="157" y="66"/><use xlink:href="#H" x="158" y="81"/><use xlink:href="#H" x="154" y="94"/>
<use xlink:href="#h" x="66" y="52"/><use xlink:href="#h" x="59" y="66"/><use xlink:href="#h" x="58" y="81"/><use xlink:href="#h" x="62" y="94"/>
<use xlink:href="#h" x="78" y="38"/><use xlink:href="#h" x="91" y="30"/><use xlink:href="#h" x="105" y="27"/><use xlink:href="#h" x="119" y="29"/><use xlink:href="#H" x="132" y="34"/><use xlink:href="#H" x="143" y="42"/>
<use xlink:href="#h" x="73" y="48"/><use xlink:href="#h" x="85" y="42"/><use xlink:href="#h" x="98" y="38"/><use xlink:href="#h" x="112" y="37"/><use xlink:href="#h" x="125" y="40"/><use xlink:href="#H" x="138" y="46"/>
<use xlink:href="#h" x="68" y="62"/><use xlink:href="#h" x="80" y="54"/><use xlink:href="#h" x="93" y="50"/><use xlink:href="#h" x="106" y="48"/><use xlink:href="#h" x="119" y="50"/><use xlink:href="#H" x="132" y="54"/><use xlink:href="#H" x="146" y="60"/>
<use xlink:href="#h" x="66" y="74"/><use xlink:href="#H" x="148" y="74"/>
<use xlink:href="#h" x="76" y="64"/><use xlink:href="#h" x="89" y="60"/><use xlink:href="#h" x="102" y="58"/><use xlink:href="#h" x="115" y="58"/><use xlink:href="#h" x="128" y="60"/><use xlink:href="#H" x="140" y="65"/>
<use xlink:href="#h" x="66" y="86"/><use xlink:href="#H" x="149" y="86"/>
<!-- the beard: a mass from the sideburns to the chin, covered in locks -->
<path d="M66,100 C64,130 74,168 96,196 C102,206 114,206 120,196 C142,168 152,130 150,100 L146,104 C145,124 138,140 124,146 L92,146 C78,140 71,124 70,104 Z" fill="url(#mass)"/>
<use xlink:href="#k" transform="translate(70,110) rotate(-10)"/><use xlink:href="#K" transform="translate(147,110) rotate(10)"/>
<use xlink:href="#k" transform="translate(72,126) rotate(-15)"/><use xlink:href="#K" transform="translate(145,126) rotate(15)"/>
<use xlink:href="#k" transform="translate(76,142) rotate(-20)"/><use xlink:href="#K" transform="translate(140,142) rotate(20)"/>
<use xlink:href="#k" transform="translate(83,156) rotate(-20)"/><use xlink:href="#K" transform="translate(133,156) rotate(20)"/>
<use xlink:href="#k" transform="translate(90,150) rotate(-5)"/><use xlink:href="#k" transform="translate(102,152) rotate(0)"/><use xlink:href="#k" transform="translate(114,152) rotate(5)"/><use xlink:href="#K" transform="translate(126,150) rotate(10)"/>
<use xlink:href="#k" transform="translate(91,170) rotate(-15)"/><use xlink:href="#k" transform="translate(103,168) rotate(-5)"/><use xlink:href="#k" transform="translate(115,168) rotate(5)"/><use xlink:href="#K" transform="translate(126,170) rotate(15)"/>
<use xlink:href="#k" transform="translate(98,184) rotate(-10)"/><use xlink:href="#k" transform="translate(109,185) rotate(0)"/><use xlink:href="#K" transform="translate(119,183) rotate(10)"/>
<use xlink:href="#k" transform="translate(104,197) rotate(-5)"/><use xlink:href="#K" transform="translate(113,197) rotate(5)"/>
<!-- the moustache over the mouth -->
<path d="M107,128 C100,126 90,130 84,142 C92,140 100,138 107,135 C114,138 122,140 131,142 C125,130 115,126 107,128 Z" fill="#c2c2c2" stroke="#4c4c4c" stroke-width="1.1"/>
<path d="M90,137 C95,133 101,131 106,131 M109,131 C115,131 121,133 126,137" fill="none" stroke="#efefef" stroke-width="1"/>
<path d="M98,141 C104,144 111,144 117,141" fill="none" stroke="#262626" stroke-width="1.8" stroke-linecap="round"/>
<path d="M101,145 C105,147 110,147 114,145" fill="none" stroke="#dcdcdc" stroke-width="1.4" stroke-linecap="round"/>
</svg>)svg";
  // Gradient positions are fractions of the shape they fill, so one gradient serves all curls: on
  // a curl 15 wide and 13 high, 0.35 and 0.3 put the bright spot at -2.25, -2.6, up and left of
  // its centre. For the locks, translate must stand before rotate: each then turns about its own
  // centre and is moved into place, while the reverse order would swing it around the corner of
  // the picture. The reference returned here is to the static string, so it stays valid until the
  // program ends and no caller has to keep a copy.
  return svg;
}

}  // namespace tools::hypoten
