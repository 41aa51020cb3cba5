// Where a window goes when it is centred on a reference rectangle inside a work area.
#pragma once

struct Box { int left, top, right, bottom; };
struct Spot { int x, y; };

Spot CenteredPosition(const Box& window, const Box& reference, const Box& workArea);
