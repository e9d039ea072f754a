/*
 * Defines the single recursive lock that the queue-lock header declares.
 */
#include "model/image/QueueLock.h"

// Recursive, so a holder can call code that takes the same lock again without deadlocking.
platform::RecursiveLock g_csQueue;
