/*
 * Defines the shared link pointer, null until one is registered.
 */
#include "services/server_link.h"

ServerLink* ServerLink::current = nullptr;
