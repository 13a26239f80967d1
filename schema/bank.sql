CREATE TABLE fbank (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, rec INTEGER, dep INTEGER, obs TEXT);
CREATE INDEX fbank_numdoc ON fbank (Numdoc);
CREATE INDEX fbank_calendar ON fbank ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)));
