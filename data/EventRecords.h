// Settings and texts of the speed-up button, the lucky events and the special events.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Event kinds and their weights, in table order.
using WeightTable = std::vector<std::pair<std::string, float>>;

struct accelerate {
    int _MaxClick = 0;
    float _PressLimitMultiple = 0;
    float _CrushLimitMultiple = 0;
    float _ReduceTime = 0;
    float _MaxKeepTime = 0;
};

struct RandomContent {
    float StartTime = 0;
    float InterValTime = 0;
    float FadeTime = 0;
    float GemCount = 0;
    float MultiTime_4 = 0;
    float MultiTime_8 = 0;
    float FreeMoneyTime = 0;
    float FreeMoneyMulti = 0;
    float FreeMoneyMulti1 = 0;
    WeightTable AllWeight;
};

struct RandomContentSp {
    float StartTime = 0;
    float StartTimeMult = 0;
    float InterValTime = 0;
    float SpOutPutTime = 0;
    float LubricantTime = 0;
    float FirepowerTime = 0;
    float RareMetalsTime = 0;
    float SpOutPutData = 0;
    float BombAppear = 0;
    float BombTime = 0;
    WeightTable AllWeight;
};

struct RandomContentText {
    std::string StrID;
    std::string Lebel;
    std::string LebelText;
    std::string Button1;
    std::string Button2;
};
