CREATE TABLE fcaisse (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, rec INTEGER, dep INTEGER, obs TEXT);
CREATE INDEX fcaisse_numdoc ON fcaisse (Numdoc);
CREATE INDEX fcaisse_calendar ON fcaisse ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)));
