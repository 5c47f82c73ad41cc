// Whole-number limits that the healing steps read from the environment. An
// unset variable, or one that is not a plain decimal integer, keeps the
// default; a value outside [iMin, iMax] is clamped into it, so that no
// setting can make a step divide without end or overflow a count.
#ifndef ST_ENV_LIMIT_H
#define ST_ENV_LIMIT_H

int st_GetEnvIntLimit(const char* acName, int iDefault, int iMin, int iMax);

#endif
