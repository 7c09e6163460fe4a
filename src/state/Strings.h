#pragma once

// Kept for the screens that name it; it holds nothing.
class Strings {};
