// The drawing kit in one include, for recipe files.
#pragma once

#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Characters.h"
#include "kit/Color.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"
#include "kit/Text.h"
#include "kit/Thumbnail.h"
#include "kit/Ui.h"
