// The read-outs of the browser tests' hook, linked only into the test build's
// program (the site's program leaves them out): once the hook's script,
// injected into the page, has enabled them, the game state, level and scores,
// the game clock, the screen position of a named node and of the right answer
// option, the next move of an order answer, the lines of the shown texts and
// their contrast.
#pragma once

extern "C" {
void mp_test_enable();
// JSON: {"state","level","score","best","micros","frames","question"}; null before the hook is enabled.
const char* mp_test_state();
// JSON {"x","y"}: the centre of the front-most active node of that name in output
// pixels from the top-left corner, or null when none shows.
const char* mp_test_node(const char* name);
// The centre of the right answer option on the screen (the count, the animal
// or the route), as mp_test_node gives it, or "" when none shows.
const char* mp_test_right_option();
// The next move towards the right answer on the order screen, as JSON
// {"from":{x,y},"to":{x,y}} for a drag, {"to":{x,y}} for a tap, or {} when none
// is to be made now; positions as mp_test_node gives them.
const char* mp_test_order_move();
// JSON [{"name","plain","lines":[...],"joins":"0110…"}]: every shown text of the
// top screen without its colour tags, the lines the page's fonts laid it out
// in, and for each code point whether it is joined to the one before it in a
// word of the shipped break table.
const char* mp_test_texts();
// JSON [{"name","plain","points","bold","contrast","needs"}]: every shown text
// of the top screen, the height its letters are drawn at in CSS pixels (given
// the CSS pixels of one output pixel), its contrast against the plain colours
// behind its middle (null over a picture of unknown colour) and the contrast
// WCAG asks for its size, measured as the native screen-look walk measures.
const char* mp_test_contrast(double cssPerPixel);
}
