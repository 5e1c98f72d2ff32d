#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/canvas.h"

// What the game asks of its page. page_calls.js passes each call on to the modules in page/.
extern "C" {

double pagePixelsPerUnit();
double pageTextWidth(const char* text, boots::Font font);

/// Fills in the size and the baseline of `image`, whose id is set.
void pageRasteriseText(boots::Image* image, const char* text, boots::Font font, double pixelSize,
                       double squeeze, std::uint32_t rgb);
void pageRasteriseSvg(boots::ImageId image, const char* svg, int width, int height);
void pageCompose(boots::ImageId image, const boots::DrawCommand* commands, std::size_t count, int width,
                 int height);
void pageRelease(boots::ImageId image);
void pagePresent(const boots::DrawCommand* commands, std::size_t count);

void pageLoadSound(int sound, const char* wav, std::size_t size);
void pagePlay(int sound, int channel, int repeats);
void pageStop(int channel);
void pageSetVolume(double volume);

/// Null when there is no such record. The caller frees the text.
char* pageRead(const char* record);
bool pageWrite(const char* record, const char* text);
int pageSetAside(const char* record);  ///< a SetAside

void pageKeepAwake(bool awake);
void pageOpen(const char* address);
}
