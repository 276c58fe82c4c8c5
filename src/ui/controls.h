#pragma once
// Every control class of the ui layer.

#include "ui/controls_buttons.h"
#include "ui/controls_canvas.h"
#include "ui/controls_choice.h"
#include "ui/controls_misc.h"
#include "ui/controls_text.h"
#include "ui/timer.h"
