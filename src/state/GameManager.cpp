#include "state/GameManager.h"

GameManager& GameManager::Instance() {
    static GameManager instance;  // the session, a process-wide record
    return instance;
}
