# Writes the log-in calendars into one events part: a complex daily-bonus event for every month of the years given,
# each with children "1" to "24" of one reward, so that a calendar always runs and none ever restarts.
#     cmake -DREWARDS=CalendarRewards.json -DOUTPUT=Calendar.json -P Calendar.cmake
file(READ ${REWARDS} rewards)
string(JSON prefix GET "${rewards}" name)
string(JSON icon GET "${rewards}" iconName)
string(JSON description GET "${rewards}" description)
string(JSON first GET "${rewards}" firstYear)
string(JSON years GET "${rewards}" years)
string(JSON days LENGTH "${rewards}" days)
if(NOT days EQUAL 24)
    message(FATAL_ERROR "${REWARDS}: a calendar has 24 days of rewards, not ${days}")
endif()

set(children "")
math(EXPR last "${days} - 1")
foreach(d RANGE ${last})
    string(JSON type GET "${rewards}" days ${d} resourceType)
    string(JSON amount GET "${rewards}" days ${d} resourceAmount)
    math(EXPR day "${d} + 1")
    string(APPEND children "\"${day}\":{\"params\":{\"gameEventType\":\"OnLoginResources\",\"name\":\"@MONTH@_${day}\"},"
           "\"childs\":{\"resources\":{\"childs\":{\"1\":{\"params\":{\"resourceType\":\"${type}\","
           "\"resourceAmount\":${amount}}}}}}},")
endforeach()
string(REGEX REPLACE ",$" "" children "${children}")

set(out "{")
math(EXPR end "${first} + ${years} - 1")
foreach(year RANGE ${first} ${end})
    foreach(month RANGE 1 12)
        if(month LESS 10)
            set(mm "0${month}")
        else()
            set(mm "${month}")
        endif()
        # The last day of the month: the day before the first of the next.
        set(lastDay 31)
        if(month EQUAL 4 OR month EQUAL 6 OR month EQUAL 9 OR month EQUAL 11)
            set(lastDay 30)
        elseif(month EQUAL 2)
            math(EXPR by4 "${year} % 4")
            math(EXPR by100 "${year} % 100")
            math(EXPR by400 "${year} % 400")
            if((by4 EQUAL 0 AND NOT by100 EQUAL 0) OR by400 EQUAL 0)
                set(lastDay 29)
            else()
                set(lastDay 28)
            endif()
        endif()
        set(name "${prefix}_${year}_${mm}")
        string(REPLACE "@MONTH@" "${name}" monthChildren "${children}")
        string(APPEND out "\"${name}\":{\"params\":{\"gameEventType\":\"Complex\",\"complexEventType\":\"DailyBonus\","
               "\"name\":\"${name}\",\"description\":\"${description}\",\"iconName\":\"${icon}\","
               "\"gameEventPeriodicity\":\"OneTime\",\"dateFrom\":\"01.${mm}.${year} 00:00\","
               "\"dateTo\":\"${lastDay}.${mm}.${year} 23:59\",\"saveToHistory\":true},"
               "\"childs\":{\"events\":{\"childs\":{${monthChildren}}}}},")
    endforeach()
endforeach()
string(REGEX REPLACE ",$" "}" out "${out}")
file(WRITE ${OUTPUT} "${out}\n")
