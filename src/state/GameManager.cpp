#include "state/GameManager.h"

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}
