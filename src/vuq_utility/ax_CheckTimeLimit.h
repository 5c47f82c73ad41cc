// The time limit of an operation: a number of seconds after which its status
// turns to expired. Runs on the monotonic clock; set and checked from the
// working thread.
#ifndef AX_CHECK_TIME_LIMIT_H
#define AX_CHECK_TIME_LIMIT_H

// Status values.
enum {
    AX_TIME_LIMIT_OFF = 0,
    AX_TIME_LIMIT_RUNNING = 1,
    AX_TIME_LIMIT_EXPIRED = 2
};

// 1 for 0 or less (unchanged); 0.
int ax_SetTimeLimit(int nSeconds);
// 1 for a null pointer; 0. -1 means no limit.
int ax_GetTimeLimit(int* pnSeconds);
// Without a limit the status becomes off; else the clock starts and the
// status becomes running. 0.
int ax_StartTimeLimit();
// Status off. 0.
int ax_StopTimeLimit();
// Running with a limit and more than the limit in whole seconds gone since
// the start: the status becomes expired. Returns the status.
int ax_CheckTimeLimit();
int ax_GetTimeLimitStatus();
// The check that long loops make: AX_TIME_LIMIT_EXPIRED once the limit has
// run out (and from then on), else the current status.
int ax_CheckProcessTimeout();
void ax_SetTimeLimitStatus(int iStatus);

#endif
