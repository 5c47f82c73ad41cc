// Installs on a model session what happens when a read meets a persistent
// id that is already in use: the flags (bit 0 set: duplicates are
// tolerated) and a callback told of every element that was given a new id
// (the id it came with, the id it has now, the user data). A null callback
// removes the callback and its user data. 0; 99 for a null session
// ("pzSession != 0").
//
#ifndef Q3_SETUP_PERSIST_ID_DUPLICATION_CHECK_H
#define Q3_SETUP_PERSIST_ID_DUPLICATION_CHECK_H

#include "mox_model/object/KxmModelSession.h"

#include <cstdint>

int q3_SetupPersistIdDuplicationCheck(mox::KxmModelSession* pzSession, int32_t iFlags,
                                      mox::KxmDuplicatedPersistIdCallback pfCallback, void* pUserData);

// Before a format-3 write: with bit 0 of the flags set, duplicated
// persistent ids of the session get new ones; once more than one file was
// read part by part, the flags are cleared for a moment (which repairs the
// duplicates) and every unloaded comp rep of the model's occurrence trees
// is loaded and unloaded to a new temporary file, so that what is written
// and what is stored agree; a comp rep that its own unload wrote, whose ids
// all kept their entries in the id map, keeps its file, which that load
// and unload would write again unchanged. Nothing while persistent ids are
// switched off.
// 0; 99 for a null session ("pzModel != 0") or a failure (the flags then
// stay 0).
int q3_AvoidDuplicatePersistIdOnWrite(mox::KxmModelSession* pzSession);

#endif
