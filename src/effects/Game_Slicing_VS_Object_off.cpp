/*
 * Binds two handlers to names. Each does nothing when the object or sound it needs is not there.
 */
#include "effects/Game_Slicing_VS_Object_off.h"

Game_Slicing_VS_Object_off::Game_Slicing_VS_Object_off() {
    Op("ObjectOff", &Game_Slicing_VS_Object_off::ObjectOff);
    Op("PlayCollide", &Game_Slicing_VS_Object_off::PlayCollide);
}

void Game_Slicing_VS_Object_off::ObjectOff() {
    if (gameObject()) gameObject()->SetActive(false);
}

void Game_Slicing_VS_Object_off::PlayCollide() {
    if (AudioSource* source = CollideSound.get()) source->Play();
}
