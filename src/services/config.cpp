/*
 * Holds the process's one configuration object, built on first use.
 */
#include "services/config.h"

AppConfig& AppConfig::instance() {
    static AppConfig config;
    return config;
}
