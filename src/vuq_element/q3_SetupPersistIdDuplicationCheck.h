// Installs on a model session what happens when a read meets a persistent
// id that is already in use: the flags (bit 0 set: duplicates are
// tolerated) and a callback told of every element that was given a new id
// (the id it came with, the id it has now, the user data). A null callback
// removes the callback and its user data. 0; 99 for a null session
// ("pzSession != 0").
#ifndef Q3_SETUP_PERSIST_ID_DUPLICATION_CHECK_H
#define Q3_SETUP_PERSIST_ID_DUPLICATION_CHECK_H

#include "mox_model/object/KxmModelSession.h"

#include <cstdint>

int q3_SetupPersistIdDuplicationCheck(mox::KxmModelSession* pzSession, int32_t iFlags,
                                      mox::KxmDuplicatedPersistIdCallback pfCallback, void* pUserData);

#endif
