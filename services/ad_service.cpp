#include "services/ad_service.h"

AdService* AdService::instance = nullptr;

void AdService::Prepare() { instance = this; }

void AdService::ShowVideoAd() {}
