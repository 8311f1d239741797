// The page functions the web backend calls (mp-backend.js, linked as a
// JavaScript library). Positions are output pixels with the origin at the
// top-left corner; sizes come back through `size` as {width, height}.
#pragma once

extern "C" {
// Page and frame
void mpw_output_size(int* size);
double mpw_now_ms();
// Changes whenever the page was hidden and shown again.
int mpw_visibility_epoch();
int mpw_page_hidden();
// Up to `max` pointer events as {action, x, y} triples (0 down, 1 move, 2 up,
// 3 cancel); returns how many were written.
int mpw_take_pointer(float* events, int max);
// Up to `max` key events as {action, key} pairs (action 0 a key down, key as
// Key numbers it; action 1 the page losing focus); returns how many were written.
int mpw_take_keys(int* events, int max);
// Calls fn(arg) in a task of the page's own, after the ones waiting now.
void mpw_later(void (*fn)(void*), void* arg);
// The first frame has been drawn.
void mpw_first_frame();

// Drawing
int mpw_texture_load(const char* file, int id, int* size);
int mpw_text_texture(const char* utf8, int pixelSize, int bold, int id, int* size);
void mpw_texture_free(int id);
float mpw_text_width(const char* utf8, float size, int bold);
float mpw_line_height(float size, int bold);
// Clears to the colour and draws the frame's batches (see WebRenderer).
void mpw_draw(const float* data, int floats, unsigned clearRgba);

// Sound
int mpw_clip_load(const char* name, const char* file, int id);
void mpw_voice_play(int voice, int clip, int loop, float volume);
void mpw_voice_stop(int voice);
void mpw_voice_volume(int voice, float volume);
void mpw_voice_pause(int voice, int paused);
int mpw_voice_playing(int voice);

// Store: a value comes back in memory from malloc (the caller frees it), or
// null when the key is missing or storage cannot be reached.
char* mpw_store_get(const char* key);
int mpw_store_set(const char* key, const char* value);
int mpw_store_delete(const char* key);
// Every key of the page's storage, one a line (malloc'd, or null).
char* mpw_store_keys();
// 1 when another tab of the game holds the save (the page asked the browser's
// Web Locks before the program started), else 0.
int mpw_store_held_elsewhere();
// Says once on the page that progress cannot be saved.
void mpw_store_failed();

// A short vibration where the browser offers one.
void mpw_vibrate(int millis);
// Hands the text to the system's share sheet or the clipboard; 0 when the
// browser offers neither.
int mpw_share(const char* utf8);
}
