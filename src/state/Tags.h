/*
 * Holds the tag text "Player" as a compile-time constant.
 */
#pragma once

class Tags {
public:
    static constexpr const char* playerTag = "Player";
};
